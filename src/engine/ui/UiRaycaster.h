#pragma once

#include "engine/scene/SceneComponent.h"

namespace Engine
{

/// Lets the pointer hit the graphics of the canvas on its object. A root canvas needs one, and so does each that
/// overrides sorting.
class UiRaycaster : public SceneComponent
{
};

} // namespace Engine
