/*
 * Checks how a CameraBrain moves the one real camera between the virtual cameras A, B and C of a
 * small scene. A test chooses one with Show, lets time pass with Step, then reads the brain's
 * position with Shown. B stands 64 units from A, so x gives the progress of a blend in
 * sixty-fourths.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace Engine
{
namespace
{

using Testing::Near;

class Brains : public Testing::EngineTest
{
protected:
    // The members are built before this body runs, so the step finds the scene and settles the
    // brain on A.
    Brains() { Step(); }

    void Show(std::string_view name)
    {
        for (const char* each : {"A", "B", "C"})
            set->Find(each)->SetActive(each == name);
    }

    Vector3 Shown() const { return brain->GetTransform().Position(); }

    // Must stay above brain, whose initialiser searches this scene. The box is big enough to
    // contain C, so the Confiner corrects nothing until a test shrinks it.
    Ref<SceneObject> set = Make(R"({"name": "Set", "children": [
        {"name": "Eye", "position": [9, 9, 9], "components": [{"type": "Camera"},
            {"type": "CameraBrain", "defaultBlend": {"style": "Linear", "seconds": 1}}]},
        {"name": "A", "components": [{"type": "VirtualCamera", "lens": {"fieldOfView": 20}}]},
        {"name": "B", "active": false, "position": [64, 0, 0], "rotation": [0, 80, 0],
         "components": [{"type": "VirtualCamera", "lens": {"fieldOfView": 60, "orthographic": true}}]},
        {"name": "C", "active": false, "position": [16, 40, 0],
         "components": [{"type": "VirtualCamera"}, {"type": "Confiner", "volume": "Box"}]},
        {"name": "Box", "components": [{"type": "BoxCollider", "size": [500, 500, 500]}]}]})");
    Ref<CameraBrain> brain = set->GetComponentInChildren<CameraBrain>();
};

// With end slopes p and q, a cubic has reached 10 + 9p - 3q sixty-fourths. HardOut starts with
// slope 3 and ends flat, which gives 37; HardIn does the reverse and gives 1.
TEST_F(Brains, EachStyleHasItsOwnPaceAndEndsOnTime)
{
    // Cubics from 0 to 1 at a quarter of the way, by their slopes at the two ends.
    const std::pair<BlendStyle, float> cases[] = {
        {BlendStyle::Cut, 64},   {BlendStyle::EaseInOut, 10}, {BlendStyle::EaseIn, 19}, {BlendStyle::EaseOut, 7},
        {BlendStyle::HardIn, 1}, {BlendStyle::HardOut, 37},   {BlendStyle::Linear, 16}, {BlendStyle::Custom, 32}};
    for (const auto& [style, x] : cases)
    {
        SCOPED_TRACE(static_cast<int>(style));
        Show("A");
        // Four quarter seconds finish the blend back to A, still in the previous style, so each
        // case starts from x = 0.
        Step(4, 0.25f);
        brain->defaultBlend = {style, 1, Curve::Linear(0, 0, 0.5f, 1)};
        Show("B");
        Step(1, 0.25f);
        EXPECT_TRUE(Near(Shown(), {x, 0, 0}));
        Step(3, 0.25f);
        EXPECT_EQ(Shown(), Vector3(64, 0, 0));
    }
}

TEST_F(Brains, ABlendCoversTurnAndLensFollowsTheGameSpeedAndCanBeInterrupted)
{
    EXPECT_EQ(Shown(), Vector3()) << "the first camera is cut to";
    brain->gameSpeed = 2;
    Show("B");
    // An eighth of a second at double speed is a quarter of the blend: x is 16 of 64, the turn 20
    // of 80 degrees, and the field of view 30 between 20 and 60.
    Step(1, 0.125f);
    EXPECT_TRUE(Near(Shown(), {16, 0, 0}));
    EXPECT_TRUE(Near(brain->GetTransform().EulerAngles(), {0, 20, 0}));
    EXPECT_EQ(Lens::Of(*brain->OutputCamera()), Lens{30});

    // The camera that was enabled last wins, and the blend under way keeps its own settings.
    set->Find("C")->SetActive(true);
    Step(1, 0.125f);
    brain->defaultBlend.seconds = 0;
    Step(1, 0.125f);
    // The new blend starts from the pose at the interruption, x = 16, and is halfway up to 40. Had
    // the zero length applied, y would be 40 already.
    EXPECT_TRUE(Near(Shown(), {16, 20, 0}));

    set->Find("C")->SetActive(false);
    Step(1, 0);
    EXPECT_EQ(Shown(), Vector3(64, 0, 0));
    EXPECT_TRUE(brain->OutputCamera()->orthographic);
}

TEST_F(Brains, WithoutACameraThePoseHoldsAndTheNextBlendStartsThere)
{
    Show("B");
    Step(2, 0.25f);
    Show("none");
    Step(8, 0.25f);
    EXPECT_TRUE(Near(Shown(), {32, 0, 0}));
    Show("B");
    Step(2, 0.25f);
    EXPECT_TRUE(Near(Shown(), {48, 0, 0}));

    set->Find("B")->DestroyNow();
    set->Find("A")->SetActive(true);
    Step();
    EXPECT_EQ(Shown(), Vector3());
}

TEST_F(Brains, AConfinerCorrectsTheViewAndNotTheTransform)
{
    const Ref<BoxCollider> box = set->GetComponentInChildren<BoxCollider>();
    box->center = {0, 5, 0};
    box->size = {100, 10, 4};
    box->GetTransform().SetLocalScale({1, 2, 1});
    box->GetTransform().SetEulerAngles({0, 90, 0});
    brain->ForgetCamera();
    Show("C");
    Step();
    const Ref<VirtualCamera> camera = VirtualCamera::Foremost();
    // Scaled and turned, the box spans -2 to 2 in x and 0 to 20 in y, so C at (16, 40) is pulled
    // to the nearest point.
    EXPECT_TRUE(Near(Shown(), {2, 20, 0}));
    EXPECT_TRUE(Near(camera->State().correction, {-14, -20, 0}));
    EXPECT_EQ(camera->GetTransform().Position(), Vector3(16, 40, 0));

    // Whatever the rounding, a corrected position needs no further correction.
    for (int yaw = 1; yaw < 90; yaw += 7)
    {
        box->GetTransform().SetEulerAngles({10, yaw, 0});
        camera->GetTransform().SetPosition({316, 40, -77});
        camera->GetTransform().SetPosition(camera->Evaluate().FinalPosition());
        EXPECT_EQ(camera->Evaluate().correction, Vector3());
    }
}

} // namespace
} // namespace Engine
