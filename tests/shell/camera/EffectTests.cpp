/*
 * Checks camera effects while they run, when they are replaced and when they end. Effects are
 * started through the controller and advance with the frames; the viewport shake changes the main
 * camera's rectangle, and the position shake moves the active virtual camera. Both have to restore
 * what they changed. The callback test records starts and exits in a string, whose order is the
 * contract. The billboard test at the end needs no effect, just the turn of the camera.
 */
#include "CameraTest.h"
#include "shell/camera/SceneCameraEffectShake.h"
#include "shell/camera/SceneCameraEffectShakePosition.h"
#include "shell/camera/SceneCameraLookAt.h"

namespace Zulmar
{
namespace
{

using namespace Engine;
using Testing::Near;
using CameraEffects = CameraTest;

TEST_F(CameraEffects, TheViewportShakesAroundItsFittedPlaceAndReturnsThere)
{
    // Deliberate: a shake ends on the fitted place, not on the whole screen, which would undo the fitting's bars.
    HandOver().SetEnable(false);
    const auto shake = std::make_shared<SceneCameraEffectShake>();
    Rect& viewport = GameEntry::MainCamera()->viewport;
    // The second rectangle leaves bars of an eighth below and above: 0.125 + 0.75 = 0.875.
    for (const Rect fitted : {Rect{0, 0, 1, 1}, Rect{0, 0.125f, 1, 0.75f}})
    {
        viewport = fitted;
        controller->PlayCameraEffect(shake);
        Step();
        EXPECT_NE(viewport, fitted);

        // Played again in mid-shake. At 60 frames a second, a jolt is due in every second one.
        controller->PlayCameraEffect(shake);
        int jolts = 0;
        for (int frame = 0; frame < 28; ++frame)
        {
            const Rect before = viewport;
            Step();
            jolts += viewport != before;
            // The shake may shift the viewport from its fitted place by -0.005 to 0.01 on either
            // axis.
            EXPECT_NEAR(viewport.x, 0.0025f, 0.0075f);
            EXPECT_NEAR(viewport.y, fitted.y + 0.0025f, 0.0075f);
        }
        // One jolt in every second frame makes 14 in 28 frames. Playing the effect again must
        // neither double that rate nor take the shaken rectangle for the fitted one.
        EXPECT_EQ(jolts, 14);
        Step(3);
        EXPECT_EQ(viewport, fitted);
    }

    shake->setShakeTime = 0;
    controller->PlayCameraEffect(shake);
    Step(5);
    // A shake time of 0 does not count as finished, unlike the duration of 0 in a position shake.
    EXPECT_FALSE(shake->IsFinish);
}

TEST_F(CameraEffects, APositionShakeLeavesEveryCameraThatItCrossedInPlace)
{
    // Deliberate: a jolt is taken back from the camera that it moved, even after a switch, so that none keeps one.
    const Ref<SceneCameraPVPControls> rig = MakePvpRig();
    controller->SetPVPMode(rig);
    const auto shake = std::dynamic_pointer_cast<SceneCameraEffectShakePosition>(
        DecodeAsset("Quake.data", ToBytes(R"({"type": "SceneCameraEffectShakePosition", "strengthMuti": 3})")));
    controller->PlayCameraEffect(shake);
    Step();

    const Transform& far = rig->centerFarVirtualCamera->GetTransform();
    const Transform& red = rig->redVirtualCamera->GetTransform();
    rig->SwitchVirtualCamera({Shot::CenterFar});
    Step(5);
    EXPECT_FALSE(Near(far.Position(), {0, 0, -20}));
    // Switches in mid-shake: the far camera must get back its last jolt while the shake goes on
    // with the red one.
    rig->SwitchVirtualCamera({Shot::Red});
    Step(5);
    EXPECT_TRUE(Near(far.Position(), {0, 0, -20}));
    EXPECT_FALSE(Near(red.Position(), {8, 0, -20}));

    shake->duration = 0;
    controller->PlayCameraEffect(shake);
    // With a duration of 0 the effect ends even in a frame of no length, and leaves no jolt
    // behind.
    Step(1, 0);
    EXPECT_TRUE(shake->IsFinish);
    EXPECT_TRUE(Near(red.Position(), {8, 0, -20}));
}

TEST_F(CameraEffects, CallbacksMayChainEffectsAndChangeTheMode)
{
    std::string story;
    const auto effect = [&](char name, const Action& then = {})
    {
        auto shake = std::make_shared<SceneCameraEffectShakePosition>();
        shake->duration = 0;
        shake->OnCameraEffectStarted = [&story, name] { story += {'+', name}; };
        shake->OnCameraEffectExited = [&story, name, then]
        {
            // Runs before the exit is noted, so an effect started in here writes its '+' ahead of
            // this one's '-'.
            then();
            story += {'-', name};
        };
        return shake;
    };
    const Ref<SceneCameraPVPControls> rig = MakePvpRig();
    const auto playInPvp = [&](std::shared_ptr<SceneCameraEffect> next)
    {
        return [&, next]
        {
            // The mode changes first and the effect is played after it, because a change of mode
            // drops the effect that is running.
            controller->SetPVPMode(rig);
            controller->PlayCameraEffect(next);
        };
    };

    // Played before there is a battle, so it leaves no trace in the story.
    controller->PlayCameraEffect(effect('a'));
    HandOver();
    controller->PlayCameraEffect(effect('b'));
    const auto third = effect('d', playInPvp(effect('e', playInPvp(effect('f')))));
    // Replaces 'b' in mid-run, which is why 'b' has a start but no exit.
    controller->PlayCameraEffect(effect('c', [&] { controller->PlayCameraEffect(third); }));
    Step(3);
    // Drops 'f', the last of the chain, before its exit: the story ends with "-e" and has no "-f".
    controller->SetPVPMode(rig);
    Step();
    EXPECT_EQ(story, "+b+c+d-c+e-d+f-e");
}

TEST_F(CameraEffects, ABillboardTakesOnlyTheCamerasTurn)
{
    const Transform& billboard = Add<SceneCameraLookAt>()->GetTransform();
    // Of a pitch of 45 and a turn of 30 only the turn is kept, and a roll of 180 leaves the
    // billboard unturned.
    for (const auto& [camera, turn] : {std::pair<Vector3, Vector3>{{45, 30, 0}, {0, 30, 0}}, {{0, 0, 180}, {}}})
    {
        controller->GetTransform().SetEulerAngles(camera);
        Step();
        EXPECT_TRUE(Near(billboard.EulerAngles(), turn));
    }
}

} // namespace
} // namespace Zulmar
