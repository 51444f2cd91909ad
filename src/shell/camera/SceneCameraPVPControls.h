#pragma once

#include "shell/camera/SceneCameraControls.h"

#include <deque>

namespace Zulmar
{

/// A PVP battle's rig: one camera for each shot, played from a queue of timed switches.
///
///     const auto shots = std::make_shared<SceneCameraPVPControls::Queue>();
///     shots->push_back({State::Red, BlendStyle::EaseInOut, 0.5f});
///     rig->SwitchVirtualCameraQueue(shots);
class SceneCameraPVPControls : public SceneCameraControls
{
public:
    enum class State
    {
        CenterFar,
        CenterNear,
        Red,
        RedUp,
        Blue,
        BlueUp,
        RedBigAttackStart,
        RedBigAttackEnd,
        BlueBigAttackStart,
        BlueBigAttackEnd,
        VictoryStart,
        VictoryEnd,
        FailStart,
        FailEnd,
        Stay ///< Has no camera: the view stays where it is.
    };

    struct FSceneCameraQueueBlendPlay
    {
        void Begin();
        void Update(float deltaTime);

        /// Ends it early. The rig moves on at its next frame.
        void Exit() { m_IsFinish = true; }

        State state = State::CenterFar;
        Engine::BlendStyle style = Engine::BlendStyle::Cut;
        float duration = 0; ///< Of the blend, and of the entry's stay at the head of the queue.
        float m_PastTime = 0;
        bool m_IsFinish = false;
    };

    using Queue = std::deque<FSceneCameraQueueBlendPlay>;

    /// Replaces the running queue and starts the first entry. The list stays the caller's, who may add to it; the
    /// rig removes each entry as it finishes, at most one in a frame.
    void SwitchVirtualCameraQueue(std::shared_ptr<Queue> queue);

    /// At once. A running queue goes on.
    void SwitchVirtualCamera(FSceneCameraQueueBlendPlay blendPlay);

    /// The camera that was last switched to; empty until the first switch.
    Engine::Ref<Engine::VirtualCamera> ActiveVirtualCamera() const { return currVirtualCamera; }

    Engine::Ref<Engine::CameraBrain> Brain() const override { return ControllerBrainOr(brain); }

    void DeclareFields(Engine::Fields& fields) override;

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::CameraBrain> brain; ///< Serves only when there is no camera controller.
    State state = State::CenterNear;

    // These are read once, on waking or at the first switch.
    Engine::Ref<Engine::VirtualCamera> centerFarVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> centerNearVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> redVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> redUpVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> blueVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> blueUpVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> redBigAttackStartVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> redBigAttackEndVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> blueBigAttackStartVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> blueBigAttackEndVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> victoryStartVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> victoryEndVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> failStartVirtualCamera;
    Engine::Ref<Engine::VirtualCamera> failEndVirtualCamera;

private:
    void OnWake() override;
    void OnFrame() override;
    Engine::Ref<Engine::VirtualCamera> ActivateState();
    void StartHead();

    std::vector<Engine::Ref<Engine::VirtualCamera>> m_cameras; // By state.
    Engine::Ref<Engine::VirtualCamera> currVirtualCamera;
    std::shared_ptr<Queue> m_BlendPlays;
};

constexpr std::string_view EnumNames(SceneCameraPVPControls::State)
{
    return "CenterFar CenterNear Red RedUp Blue BlueUp RedBigAttackStart RedBigAttackEnd BlueBigAttackStart "
           "BlueBigAttackEnd VictoryStart VictoryEnd FailStart FailEnd Stay";
}

} // namespace Zulmar
