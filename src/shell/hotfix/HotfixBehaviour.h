#pragma once

#include "engine/scene/SceneComponent.h"

namespace Zulmar::Hotfix
{

/// Marks a scene object for the hot-update module, or serves as the base of the module's own components. The shell
/// never makes or reads one.
class HotfixBehaviour : public Engine::SceneComponent
{
};

class HotfixPhysicSensor2D : public HotfixBehaviour
{
};

} // namespace Zulmar::Hotfix
