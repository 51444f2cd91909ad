/*
 * Switches a PVE rig to the camera of a state, hands the brain the matching blend and starts the
 * camera's path animation if it has one. OnWake has to run first, since it fills the array that
 * the switch picks from.
 */
#include "shell/camera/SceneCameraPVEControls.h"

#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "shell/camera/SceneCameraController.h"
#include "shell/camera/SceneCameraVirtualAnimation.h"
#include "shell/core/GameEntry.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(SceneCameraPVEControls);

float SceneCameraPVEControls::SwitchCameraState(VirtualCameraState state, BlendStyle style, float duration)
{
    const Ref<VirtualCamera> camera = ActivateOnly(m_VirtualCameras, static_cast<int>(state));
    const Ref<SceneCameraVirtualAnimation> animation =
        camera ? camera->Owner().GetComponent<SceneCameraVirtualAnimation>() : nullptr;
    // With an animation of 2 seconds, a `duration` of 0.5 is ignored and the blend takes 2.
    // Without one, a negative duration counts as 0.
    const float seconds = animation ? animation->time : std::max(0.0f, duration);
    if (const Ref<CameraBrain> driver = Brain())
    {
        driver->defaultBlend.style = style;
        driver->defaultBlend.seconds = seconds;
    }
    if (animation)
        animation->PlayAnimation(seconds);

    // Until here, what wakes with the camera sees the state that is being left.
    m_VirtualCameraState = state;
    currVirtualCamera = camera;
    return seconds;
}

float SceneCameraPVEControls::SkipAnimation(VirtualCameraState state)
{
    // For an animated camera the answer is still the animation's time, not 0.
    return SwitchCameraState(state, BlendStyle::Cut, 0);
}

void SceneCameraPVEControls::HideAllCameras()
{
    // No state has the index -1. The state and the active camera that the rig reports stay as they
    // were.
    ActivateOnly(m_VirtualCameras, -1);
}

void SceneCameraPVEControls::DeclareFields(Fields& fields)
{
    fields.Add("brainCamera", brainCamera).Add("brain", brain).Add("cameraBoxCollider", cameraBoxCollider);
    fields.Add("prepareCamera", prepareCamera).Add("battleCamera", battleCamera).Add("battleCamera2", battleCamera2);
}

void SceneCameraPVEControls::OnWake()
{
    if (GameEntry::CameraController)
    {
        // Brain() prefers the controller's brain, so the rig's own is switched off together with
        // its object.
        if (brain)
            brain->Owner().SetActive(false);
        GameEntry::CameraController->SetPVEMode(this);
    }
    // The state serves as the index, so this order must match VirtualCameraState.
    m_VirtualCameras = {prepareCamera, battleCamera, battleCamera2};
}

} // namespace Zulmar
