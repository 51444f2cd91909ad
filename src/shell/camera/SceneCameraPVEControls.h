#pragma once

#include "engine/scene/BoxCollider.h"
#include "shell/camera/SceneCameraControls.h"

namespace Zulmar
{

/// A PVE battle's rig: one camera for each state. On waking it puts the camera controller into PVE mode.
class SceneCameraPVEControls : public SceneCameraControls
{
public:
    enum class VirtualCameraState
    {
        Prepare,
        Battle,
        Battle2
    };

    VirtualCameraState State() const { return m_VirtualCameraState; }

    /// Empty until the first switch, and in a state without a camera.
    Engine::Ref<Engine::VirtualCamera> ActiveVirtualCamera() const { return currVirtualCamera; }

    Engine::Ref<Engine::CameraBrain> Brain() const override { return ControllerBrainOr(brain); }

    /// Answers the seconds that the blend takes. A camera with a SceneCameraVirtualAnimation flies its path
    /// meanwhile, and takes that animation's time in place of `duration`.
    float SwitchCameraState(VirtualCameraState state, Engine::BlendStyle style, float duration = 0);

    /// Skips the blend. An animated camera still flies its path.
    float SkipAnimation(VirtualCameraState state = VirtualCameraState::Battle);

    void HideAllCameras();

    void DeclareFields(Engine::Fields& fields) override;

    Engine::Ref<Engine::Camera> brainCamera;
    Engine::Ref<Engine::CameraBrain> brain; ///< Serves only when there is no camera controller.
    Engine::Ref<Engine::VirtualCamera> prepareCamera;
    Engine::Ref<Engine::VirtualCamera> battleCamera;
    Engine::Ref<Engine::VirtualCamera> battleCamera2;

    /// Where the player may take the free camera.
    Engine::Ref<Engine::BoxCollider> cameraBoxCollider;

private:
    void OnWake() override;

    VirtualCameraState m_VirtualCameraState = VirtualCameraState::Prepare;
    std::array<Engine::Ref<Engine::VirtualCamera>, 3> m_VirtualCameras; // By state.
    Engine::Ref<Engine::VirtualCamera> currVirtualCamera;
};

} // namespace Zulmar
