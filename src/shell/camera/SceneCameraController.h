#pragma once

#include "shell/camera/SceneCameraPVEControls.h"
#include "shell/camera/SceneCameraPVERuntime.h"
#include "shell/camera/SceneCameraPVPRuntime.h"

namespace Zulmar
{

enum class SceneCameraType
{
    None,
    PVE,
    PVP
};

/// Owns the game's output camera in every kind of scene. A PVE battle, whose rig has registered itself, goes:
///
///     const float seconds = controller->CameraPVEControls()->SwitchCameraState(Battle, BlendStyle::EaseInOut);
///     // ... and when those have passed:
///     controller->SetPVEVirtualCamera();
///     controller->PVERuntime().SetEnable(true);
///
/// It expects a CameraBrain on its object, the child "CameraUnitFocus", and the objects "CameraRoot/VirtualCamera"
/// and "CameraRoot/CameraBox". What needs one that is missing is skipped silently.
class SceneCameraController final : public Engine::SceneComponent
{
public:
    Zulmar::SceneCameraType SceneCameraType() const { return m_mode; }

    /// The rigs stay recorded when the mode changes.
    Engine::Ref<SceneCameraPVEControls> CameraPVEControls() const { return m_pveRig; }
    Engine::Ref<SceneCameraPVPControls> CameraPVPControls() const { return m_pvpRig; }

    /// The free camera. It is made anew at the controller's first frame, and then kept.
    SceneCameraPVERuntime& PVERuntime() { return m_SceneCameraPVERuntime; }

    void EnableBrain(bool enabled);

    /// Each of these three switches the free camera off.
    void SetMainMode();
    void SetPVEMode(Engine::Ref<SceneCameraPVEControls> rig);

    /// Drops the PVP effect that is playing, without its Leave.
    void SetPVPMode(Engine::Ref<SceneCameraPVPControls> rig);

    /// Hands the view and the bounds of the PVE rig over to the free camera, with this zoom range. Without a free
    /// camera the rig's cameras are hidden all the same, and the view holds where they left it.
    void SetPVEVirtualCamera(float minFov = 22, float maxFov = 50);

    /// Replaces the effect that is playing. Outside a battle it is ignored, and gets no callbacks.
    void PlayCameraEffect(std::shared_ptr<SceneCameraEffect> effect);

    bool IsFocus() const;

    /// The unit-focus camera takes the output camera's field of view and clip planes as they are now.
    void ShowCameraFocus();
    void HideCameraFocus();

    Engine::Ref<Engine::CameraBrain> Brain;
    Engine::Ref<Engine::Camera> focusCamera;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void SetMode(Zulmar::SceneCameraType mode);
    float OutputFieldOfView() const;
    void TakeRigBounds();
    void TakeRigView();

    Zulmar::SceneCameraType m_mode = Zulmar::SceneCameraType::None;
    Engine::Ref<SceneCameraPVEControls> m_pveRig;
    Engine::Ref<SceneCameraPVPControls> m_pvpRig;
    SceneCameraPVERuntime m_SceneCameraPVERuntime{nullptr};

    // Called through a copy, since an effect's callback may replace it.
    std::shared_ptr<SceneCameraPVPRuntime> m_SceneCameraPVPRuntime;

    Engine::Ref<Engine::SceneObject> m_freeCameraRoot; // The camera may lie below it.
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::BoxCollider> _cameraBoxCollider;
};

} // namespace Zulmar
