/*
 * Drives the PVE and PVP camera rigs frame by frame and checks what the main camera then shows. A
 * rig picks a virtual camera for its state, the brain blends the output towards it, and a
 * hand-over passes the view on to the controller's free camera. Switches write to state shared
 * through the controller, such as the brain's default blend, so later steps in a test depend on
 * earlier ones. Edits of the packaged scene have to come before Reboot.
 */
#include "CameraTest.h"
#include "shell/camera/SceneCameraRuntime.h"
#include "shell/camera/SceneCameraVirtualAnimation.h"

namespace Zulmar
{
namespace
{

using namespace Engine;
using Testing::Near;
using Rigs = CameraTest;

TEST_F(Rigs, APveStateBlendsInItsDurationOrFliesItsPathInItsOwnTime)
{
    const Ref<SceneCameraPVEControls> rig = MakePveRig();
    EXPECT_EQ(controller->SceneCameraType(), SceneCameraType::PVE);
    // The rig carries a brain of its own, but its object stays switched off while the controller's
    // brain does the work.
    EXPECT_FALSE(rig->brain->Owner().ActiveSelf() || rig->ActiveVirtualCamera());
    EXPECT_EQ(rig->SwitchCameraState(Stage::Prepare, BlendStyle::HardIn, 1.5f), 1.5f);
    EXPECT_EQ(controller->Brain->defaultBlend.style, BlendStyle::HardIn);
    EXPECT_EQ(controller->Brain->defaultBlend.seconds, 1.5f);

    // The second visit shows that the flight starts again from its first key after the rig has
    // left it.
    for (int visit = 0; visit < 2; ++visit)
    {
        EXPECT_EQ(rig->SkipAnimation(), 2);
        // A quarter second of the 2-second flight is a fraction of 0.125. Doubled to 0.25, it
        // turns the yaw a quarter of the way to its final 40, which is 10.
        Step(1, 0.25f);
        EXPECT_TRUE(Near(controller->GetTransform().EulerAngles(), {1, 10, 1}))
            << "two keys: read at twice the fraction";
        Step(3, 0.25f);
        EXPECT_TRUE(Near(Shown(), {10, 0, 0}));
        // With the 1 s already flown, five frames of 0.3 s make 2.5 s. That is past the flight's 2
        // s, so the view must hold at the end of the path.
        Step(5, 0.3f);
        EXPECT_EQ(Shown(), Vector3(10, 0, 10));

        // A negative duration comes back as 0. No virtual camera is active in this state, yet the
        // state itself is still recorded.
        EXPECT_EQ(rig->SwitchCameraState(Stage::Battle2, BlendStyle::Cut, -3), 0);
        EXPECT_EQ(rig->State(), Stage::Battle2);
        EXPECT_FALSE(rig->ActiveVirtualCamera() || VirtualCamera::Foremost());
    }
}

TEST_F(Rigs, AFlightOfNoDurationEndsAtTheEndAndOneWithoutAWayDoesNotStart)
{
    const Ref<SceneCameraPVEControls> rig = MakePveRig();
    const auto flight = rig->battleCamera->Owner().GetComponent<SceneCameraVirtualAnimation>();
    flight->time = 0;
    rig->SwitchCameraState(Stage::Battle, BlendStyle::Linear, 5);
    // Elapsed time and duration are both 0 here, so a plain quotient would be 0/0; the flight has
    // to take its end instead.
    Step(1, 0);
    EXPECT_EQ(Shown(), Vector3(10, 0, 10));
    EXPECT_TRUE(Near(controller->GetTransform().EulerAngles(), {1, 40, 1}));

    // A single point gives no way to fly, so the view stays where the last flight ended.
    flight->path.points.resize(1);
    flight->PlayAnimation();
    Step();
    EXPECT_EQ(Shown(), Vector3(10, 0, 10));
}

TEST_F(Rigs, TheHandOverGivesTheFreeCameraTheRigsViewAtOnce)
{
    const Ref<SceneCameraPVEControls> rig = MakePveRig();
    rig->SkipAnimation();
    Step();
    rig->SwitchCameraState(Stage::Prepare, BlendStyle::Linear, 9);
    Step();
    controller->SetPVEVirtualCamera(35, 40);
    const SceneCameraPVERuntime& free = controller->PVERuntime();
    // Step runs in the loop's increment, so the first pass checks the view before a new frame and
    // the second one frame later. The 9-second blend must not show in either.
    for (int frame = 0; frame < 2; ++frame, Step())
    {
        EXPECT_TRUE(Near(Shown(), {0, 10, 0}));
        EXPECT_TRUE(Near(controller->GetTransform().EulerAngles(), {30, 90, 0}));
        EXPECT_EQ(Lens::Of(*GameEntry::MainCamera()), rig->prepareCamera->lens);
    }
    // The range asked for starts at 35, but the view taken over has 30, so the minimum comes down
    // to 30 and the maximum stays at 40.
    EXPECT_EQ(Vector3(free.FOVMin, free.FOVCur, free.FOVMax), Vector3(30, 30, 40));

    controller->ShowCameraFocus();
    EXPECT_TRUE(controller->IsFocus());
    EXPECT_EQ(Lens::Of(*controller->focusCamera), rig->prepareCamera->lens);
    controller->HideCameraFocus();
    EXPECT_FALSE(controller->IsFocus());

    // Main mode leaves no virtual camera enabled; the call without a range then brings the free
    // camera back to the front.
    controller->SetMainMode();
    EXPECT_FALSE(VirtualCamera::Foremost());
    controller->SetPVEVirtualCamera();
    EXPECT_EQ(VirtualCamera::Foremost(), free.Camera());
}

TEST_F(Rigs, TheCameraAfterTheMainModeBlendsInAsTheBrainSays)
{
    const Ref<SceneCameraPVEControls> rig = MakePveRig();
    // Besides switching the rig, this leaves a linear blend of 1 s as the brain's default, which
    // the lobby camera below inherits.
    rig->SwitchCameraState(Stage::Prepare, BlendStyle::Linear, 1);
    StepSeconds(2);
    controller->SetPVEVirtualCamera();
    Step();
    EXPECT_TRUE(Near(Shown(), {0, 10, 0}));

    // A frame without a camera, as between the battle and the lobby.
    controller->SetMainMode();
    Step();
    Make(R"({"name": "Lobby", "position": [4, 0, 0], "components": [{"type": "VirtualCamera"}]})");
    // Half of the 1 s blend: midway from (0, 10, 0) to (4, 0, 0) is (2, 5, 0). The blend starts
    // from the last view shown, although a frame without a camera lies between.
    Step(2, 0.25f);
    EXPECT_TRUE(Near(Shown(), {2, 5, 0}));
    Step(2, 0.25f);
    EXPECT_TRUE(Near(Shown(), {4, 0, 0}));
}

TEST_F(Rigs, WithoutAFreeCameraTheHandOverStillHidesTheRigAndSetsTheRange)
{
    EditPackaged("Boot.scene", R"({"type":"VirtualCamera"},)", "");
    Reboot();
    const Ref<SceneCameraPVEControls> rig = MakePveRig();
    rig->SkipAnimation(Stage::Prepare);
    Step();
    controller->SetPVEVirtualCamera(35, 40);
    const SceneCameraPVERuntime& free = controller->PVERuntime();
    EXPECT_FALSE(rig->prepareCamera->Owner().ActiveSelf());
    EXPECT_EQ(Vector3(free.FOVMin, free.FOVCur, free.FOVMax), Vector3(30, 30, 40));

    // No virtual camera is left enabled, so the view holds where the rig left it.
    Step();
    EXPECT_TRUE(Near(Shown(), {0, 10, 0}));
    EXPECT_EQ(Lens::Of(*GameEntry::MainCamera()), rig->prepareCamera->lens);
}

TEST_F(Rigs, MissingSceneContentIsSkippedSilently)
{
    for (const char* missing : {"CameraBrain", "CameraUnitFocus", "CameraBox", "CameraRoot"})
    {
        SCOPED_TRACE(missing);
        const std::string name = missing;
        // Cutting the first six letters turns CameraBox into RenamedBox, so a search for the old
        // name finds nothing.
        EditPackaged("Boot.scene", name, name == "CameraBrain" ? "SceneCameraPVE" : "Renamed" + name.substr(6));
        Reboot();
        const SceneCameraPVERuntime& free = HandOver();
        controller->EnableBrain(false);
        controller->ShowCameraFocus();
        controller->CameraPVEControls()->SetGameSpeed(2);
        EXPECT_EQ(controller->IsFocus(), name == "CameraBrain");
        EXPECT_EQ(free.FOVCur, free.Camera() ? 30 : 40)
            << "else the output camera's, which shows the renamed free camera";
        EXPECT_EQ(log.Errors().size(), 0u);
    }
}

TEST_F(Rigs, ThePvpQueueAndItsBlendsKeepFollowingTheGameSpeed)
{
    const Ref<SceneCameraPVPControls> rig = MakePvpRig();
    rig->brain->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Foremost(), rig->centerFarVirtualCamera);
    EXPECT_FALSE(rig->ActiveVirtualCamera());
    Step();

    // Finished shots leave this shared queue, so its size tells the test how far the rig has come.
    const auto queue = std::make_shared<SceneCameraPVPControls::Queue>(
        SceneCameraPVPControls::Queue{{Shot::CenterFar, BlendStyle::Linear, 1},
                                      {Shot::Red, BlendStyle::Linear, 1},
                                      {Shot::Stay, BlendStyle::Cut, 99},
                                      {Shot::Blue, BlendStyle::Cut, 0},
                                      {Shot::CenterNear, BlendStyle::Cut, -1}});
    rig->SetGameSpeed(2);
    rig->SwitchVirtualCameraQueue(queue);
    // At double speed a frame of 0.125 s counts as 0.25 s. Three frames make 0.75 s, still inside
    // the first shot's one second.
    Step(3, 0.125f);
    EXPECT_EQ(rig->ActiveVirtualCamera(), rig->centerFarVirtualCamera);
    Step(2, 0.125f);
    EXPECT_TRUE(Near(Shown(), {4, 0, -20}));
    // Eight frames make 2 s, which ends the red shot. Stay then leaves no camera enabled, so the
    // view stands still while the rig goes on naming the red one as active.
    Step(3, 0.125f);
    EXPECT_EQ(rig->state, Shot::Stay);
    EXPECT_FALSE(VirtualCamera::Foremost());
    EXPECT_EQ(rig->ActiveVirtualCamera(), rig->redVirtualCamera);
    EXPECT_EQ(Shown(), Vector3(8, 0, -20));

    // Exit ends the 99-second stay early. Shots of zero or negative length still take a frame
    // each, so the queue shrinks by one per frame, and a step on the empty queue changes nothing.
    queue->front().Exit();
    for (const std::size_t left : {2, 1, 0, 0})
    {
        Step();
        EXPECT_EQ(queue->size(), left);
    }
    EXPECT_EQ(Shown(), Vector3(0, 0, -10));
}

TEST_F(Rigs, WithoutTheShellARigUsesItsOwnBrain)
{
    project.Write("Manifest.json", "{}");
    Reboot();
    const Ref<SceneCameraPVPControls> pvp = MakePvpRig();
    Step();
    EXPECT_EQ(pvp->Brain()->GetTransform().Position(), Vector3(0, 0, -10));
    EXPECT_TRUE(MakePveRig()->Brain()->IsActiveAndEnabled());
}

TEST_F(Rigs, AViewRuntimeAddsItsOffsetsWhileEnabled)
{
    SceneCameraRuntime runtime;
    runtime.SetCamera(Add<VirtualCamera>());
    runtime.CameraView = {{1, 2, 3}, FromEuler({0, 90, 0}), {1, 0, 0}, FromEuler({30, 0, 0})};
    const Transform& pose = runtime.Camera()->GetTransform();
    runtime.Update(0);
    EXPECT_EQ(pose.Position(), Vector3());
    runtime.SetEnable(true);
    runtime.Update(0);
    // The position offset is added along the world's axes: 1 + 1 gives x = 2. Turned with the
    // view's 90 degrees, it would leave x at 1.
    EXPECT_EQ(pose.Position(), Vector3(2, 2, 3));
    EXPECT_TRUE(Near(pose.EulerAngles(), {30, 90, 0}));
}

} // namespace
} // namespace Zulmar
