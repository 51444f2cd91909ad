#pragma once

#include "engine/scene/SceneComponent.h"

namespace Zulmar
{

/// A billboard: keeps its object upright, and turned about the vertical axis as the main camera is.
class SceneCameraLookAt : public Engine::SceneComponent
{
    void OnFrame() override;
};

} // namespace Zulmar
