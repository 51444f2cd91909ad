#pragma once

#include "engine/cameras/CameraBrain.h"

namespace Zulmar
{

/// The base of the camera rigs that battle scenes bring along.
class SceneCameraControls : public Engine::SceneComponent
{
public:
    /// For the rig's own timing and for its brain's blends.
    virtual void SetGameSpeed(float gameSpeed);

    virtual Engine::Ref<Engine::CameraBrain> Brain() const { return nullptr; }

protected:
    /// The brain on the camera controller's object; `own` when the scene runs without a controller.
    static Engine::Ref<Engine::CameraBrain> ControllerBrainOr(Engine::Ref<Engine::CameraBrain> own);

    /// Activates the camera at `index` and deactivates the others. Answers it, or nothing when there is none.
    static Engine::Ref<Engine::VirtualCamera> ActivateOnly(std::span<const Engine::Ref<Engine::VirtualCamera>> cameras,
                                                           int index);

    float m_gameSpeed = 1;
};

} // namespace Zulmar
