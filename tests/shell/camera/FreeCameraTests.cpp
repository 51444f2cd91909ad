/*
 * Drives the free camera with simulated touches and checks panning, bounds, pinch zoom, the glide
 * back and the test for touches on the UI. The fixture hands over the camera at (0, 10, 0), and
 * every test starts from there. Touches are fed first and take effect in the next frame, after
 * which the main camera is compared. A last test counts the allocations of frames in which several
 * of these movements run at once.
 */
#include "CameraTest.h"
#include "shell/camera/SceneCameraEffectShakePosition.h"
#include "shell/camera/TouchTools.h"
#include "support/AllocationCounter.h"
#include "support/Pointer.h"

namespace Zulmar
{
namespace
{

using namespace Engine;
using Testing::Near;

class FreeCamera : public CameraTest
{
protected:
    // The camera is already handed over here, since the member `free` is initialised before this
    // body runs. The button sits in the lower left corner, where OnButton hits it.
    FreeCamera()
    {
        Make(R"({"name": "Hud", "rect": {}, "components": [{"type": "Canvas"}, {"type": "UiRaycaster"}], "children": [
            {"name": "Button", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0]},
             "components": [{"type": "Image"}]}]})");
        Step();
    }

    /// Puts fingers 1 and 2 this far apart, and answers the field of view that is then shown.
    float Spread(float pixels, TouchPhase phase = TouchPhase::Moved)
    {
        // The fingers move evenly about x = 900, so both of them move whenever the distance
        // changes: 400 pixels puts them at 700 and 1100.
        Input::FeedTouch(1, phase, {900 - pixels / 2, 500});
        Input::FeedTouch(2, phase, {900 + pixels / 2, 500});
        Step();
        return GameEntry::MainCamera()->fieldOfView;
    }

    static constexpr Vector2 OnButton{50, 50};
    SceneCameraPVERuntime& free = HandOver();
    Testing::Pointer finger;
};

TEST_F(FreeCamera, OneFingerOffTheUiPansOverTheGround)
{
    // A finger resting on the button must not turn the pan of the other one into a pinch.
    Input::FeedTouch(5, TouchPhase::Began, OnButton);
    finger.Press({500, 500});
    finger.MoveBy({100, 0});
    // The camera moves against the finger. It looks along x, so a drag to the right takes it
    // towards positive z, 100 pixels for one unit.
    EXPECT_TRUE(Near(Shown(), {0, 10, 1}));
    finger.MoveBy({0, 200});
    EXPECT_TRUE(Near(Shown(), {-1.5f, 10, 1}));

    finger.Release();
    finger.Press({1500, 300});
    // At that rate 0.09 pixels would be 0.0009 units, more than the tolerance of 0.0001 below, so
    // a move this small has to be ignored.
    finger.MoveBy({0.09f, 0});
    free.IsAllowMove = false;
    finger.MoveBy({100, 0});
    EXPECT_TRUE(Near(Shown(), {-1.5f, 10, 1}, 1e-4f));
}

TEST_F(FreeCamera, ItStopsAtTheRigsBoundsAndComesAwayAtOnce)
{
    finger.Press({200, 500});
    // 1500 pixels would be 15 units, but the bounds end at z = 3.
    finger.MoveBy({1500, 0}, 30);
    EXPECT_TRUE(Near(Shown(), {0, 10, 3}));
    // The overshoot is not stored: otherwise going back 1.5 units would leave the camera at the
    // edge.
    finger.MoveBy({-150, 0}, 3);
    EXPECT_LT(Shown().z, 2.01f);
}

TEST_F(FreeCamera, APinchZoomsWithinTheRange)
{
    EXPECT_EQ(Spread(200, TouchPhase::Began), 30);
    Input::FeedTouch(3, TouchPhase::Began, {300, 900});
    // The first move only sets the distance to measure from. After it a pixel is worth 0.05
    // degrees: 100 more take 30 to 25. The next 100 stop at 22 instead of 20, and going back adds
    // 5 to the 22.
    const std::pair<float, float> steps[] = {{400, 30}, {402, 29.9f}, {400, 30}, {500, 25}, {600, 22}, {500, 27}};
    for (const auto& [pixels, fov] : steps)
        EXPECT_NEAR(Spread(pixels), fov, 1e-4f) << pixels;

    free.SetFOV(70);
    Input::FeedTouch(1, TouchPhase::Moved, {640, 500});
    Step();
    EXPECT_EQ(free.FOVCur, 70) << "both fingers must move";
    // Spreading by so few pixels takes hardly a degree off 70, so the 50 comes from the upper
    // limit.
    EXPECT_EQ(Spread(530), 50);
    EXPECT_TRUE(Near(Shown(), {0, 10, 0}));
}

TEST_F(FreeCamera, ItGlidesBackIgnoringTouchesButOnlyWhileEnabled)
{
    free.transform()->SetPosition({10, 10, 0});
    free.transform()->SetEulerAngles({30, 0, 0});
    free.ResetDefaultLocationAndRotation();
    free.SetEnable(false);
    // Pressed while the camera is disabled, a time in which the glide must stand still.
    finger.Press({500, 500});
    free.SetEnable(true);
    Input::FeedTouch(0, TouchPhase::Moved, {700, 500});
    // One seventh of half a second covers half of the way: x goes from 10 to 5 and the turn from 0
    // to 45.
    Step(1, 0.5f / 7);
    EXPECT_TRUE(Near(Shown(), {5, 10, 0}));
    EXPECT_TRUE(Near(free.transform()->EulerAngles(), {30, 45, 0}));
    Step(5, 0.5f / 7);
    EXPECT_FALSE(free.IsToTargetFinish());
    Step(1, 0.5f / 7);
    EXPECT_TRUE(free.IsToTargetFinish());
    // Compared exactly, because the seventh step, at half a second, puts the camera on the target
    // itself.
    EXPECT_EQ(Shown(), Vector3(0, 10, 0));
    EXPECT_TRUE(Near(free.transform()->EulerAngles(), {30, 90, 0}));
}

TEST_F(FreeCamera, AGlideLeftOverFromOneBattleDoesNotMoveTheNext)
{
    // Deliberate: Init ends a glide under way, which would carry the new battle's camera to the last one's pose.
    free.ResetDefaultLocationAndRotation();
    controller->SetMainMode();

    const Ref<SceneCameraPVEControls> rig = controller->CameraPVEControls();
    controller->SetPVEMode(rig);
    rig->ActiveVirtualCamera()->GetTransform().SetPosition({2, 10, 0});
    controller->SetPVEVirtualCamera();
    // Longer than the half second of a glide, so one left over would have shown.
    StepSeconds(1);
    EXPECT_TRUE(Near(Shown(), {2, 10, 0}));
}

TEST_F(FreeCamera, OnlyAPressThatBeginsOnTheUiCountsAsTouchingIt)
{
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Linux})
    {
        Device::Current().platform = platform;
        finger.Press(OnButton);
        EXPECT_TRUE(Hotfix::TouchTools::IsTouchedUI());
        // The finger is still on the button, but its touch no longer begins in this frame.
        finger.MoveBy({5, 0});
        EXPECT_FALSE(Hotfix::TouchTools::IsTouchedUI());
        finger.Release();
        finger.Press({500, 500});
        EXPECT_FALSE(Hotfix::TouchTools::IsTouchedUI());
        finger.Release();
    }
}

TEST_F(FreeCamera, AFrameOfPanningShakingAndBlendingAllocatesNothing)
{
    // Everything is started and stepped before the counter exists, so that first-time allocations
    // are not counted. The blend of 5 seconds outlasts the counted frames.
    controller->PlayCameraEffect(std::make_shared<SceneCameraEffectShakePosition>());
    controller->Brain->defaultBlend = {BlendStyle::EaseInOut, 5};
    controller->CameraPVEControls()->SwitchCameraState(Stage::Battle, BlendStyle::EaseInOut);
    Input::FeedTouch(5, TouchPhase::Began, OnButton);
    finger.Press({500, 500});
    finger.MoveBy({30, 0}, 3);

    const Testing::AllocationCounter allocations;
    finger.MoveBy({100, 0}, 20);
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace Zulmar
