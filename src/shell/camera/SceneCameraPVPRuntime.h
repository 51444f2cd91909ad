/*
 * Feeds one effect slot with the camera that a PVP rig reports as active. The camera is asked for
 * again at each call, so an effect that outlasts a switch of shots goes on with the new camera.
 */
#pragma once

#include "shell/camera/SceneCameraEffect.h"
#include "shell/camera/SceneCameraPVPControls.h"

namespace Zulmar
{

/// Plays effects on whichever camera of a PVP rig is current.
class SceneCameraPVPRuntime
{
public:
    explicit SceneCameraPVPRuntime(Engine::Ref<SceneCameraPVPControls> rig) : m_SceneCameraPVPControls(rig) {}

    void PlaySceneCameraEffect(std::shared_ptr<SceneCameraEffect> effect)
    {
        m_SceneCameraEffect.Play(std::move(effect), RigCamera());
    }

    void Update(float deltaTime) { m_SceneCameraEffect.Update(RigCamera(), deltaTime); }

private:
    Engine::Ref<Engine::VirtualCamera> RigCamera() const
    {
        // Empty without a rig, and also until the rig has first switched to a camera.
        return m_SceneCameraPVPControls ? m_SceneCameraPVPControls->ActiveVirtualCamera() : nullptr;
    }

    Engine::Ref<SceneCameraPVPControls> m_SceneCameraPVPControls;
    SceneCameraEffectSlot m_SceneCameraEffect;
};

} // namespace Zulmar
