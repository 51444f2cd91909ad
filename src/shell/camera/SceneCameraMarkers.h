#pragma once

#include "engine/scene/SceneComponent.h"

namespace Zulmar
{

/// Marks an object of a PVE scene for the module to find.
class SceneCameraPVE : public Engine::SceneComponent
{
};

/// Marks an object of a PVP scene for the module to find.
class SceneCameraPVP : public Engine::SceneComponent
{
};

} // namespace Zulmar
