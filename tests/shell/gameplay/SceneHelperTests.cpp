/*
 * Tries out the small scene components for routes, hero animation, model turning, beams and
 * circles. Each is built from a short piece of scene data or added to an object, stepped by
 * frames, and judged by the points, times or angles it leaves behind. Several take up changed
 * settings at a certain moment, a refresh, a frame or an explicit call, and the tests check both
 * sides of that moment.
 */
#include "shell/gameplay/Beam.h"
#include "shell/gameplay/Circle.h"
#include "shell/gameplay/HeroModelAnimController.h"
#include "shell/gameplay/MouseControlModel.h"
#include "shell/gameplay/TowerDefenseConfig.h"
#include "shell/ui/ButtonExt.h"
#include "support/Near.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

namespace Zulmar
{
namespace
{

using namespace Engine;
using testing::ElementsAre;
using Testing::Near;

class SceneHelpers : public Testing::UiTest
{
protected:
    // The clip lasts 2 s, so frame numbers turn into times by frame / MaxFrame * 2. A second call
    // replaces hero and timeline but not the count of callbacks, which then covers both heroes.
    void MakeHero(const std::string& frames)
    {
        project.Write("Hero.clip", R"({"duration": 2})");
        const Ref<SceneObject> object = Make(R"({"name": "Hero", "components": [
            {"type": "TimelinePlayer", "clip": {"asset": "Hero.clip"}}, {"type": "HeroModelAnimController", )" +
                                             frames + "}]}");
        hero = object->GetComponent<HeroModelAnimController>();
        timeline = object->GetComponent<TimelinePlayer>();
        hero->SetCallBack([this] { ++callbacks; });
    }

    Ref<HeroModelAnimController> hero;
    Ref<TimelinePlayer> timeline;
    int callbacks = 0;
};

TEST_F(SceneHelpers, ARouteFindsItsPortalAmongItsSamplesAtEachRefresh)
{
    const auto map = std::dynamic_pointer_cast<TowerDefenseConfig>(DecodeAsset("Map.data", ToBytes(R"({
        "type": "TowerDefenseConfig", "Height": 2, "BuildPoints": [{"pos": [1, 2, 3], "type": 4}],
        "Paths": [{"points": [{"pos": [0, 0, 0]}, {"pos": [10, 0, 0]}, {"pos": [20, 0, 0]}], "type": 1, "state": 1,
                   "portalStartIndex": 1, "portalEndIndex": 2, "portalTime": 0.5}]})")));
    TowerDefensePath& route = map->Paths.at(0);
    const auto portal = [&] { return std::pair(route.BezierPortalStartIndex(), route.BezierPortalEndIndex()); };
    EXPECT_EQ(portal(), std::pair(25, 50));
    // Each stretch between two points has 25 samples, so 10 units give steps of 0.4 and sample 7
    // lies at 2.8. Points 1 and 2 become samples 25 and 50 in the same way.
    EXPECT_TRUE(Near(route.BeizerPathPoints()[7], {2.8f, 0, 0}));

    // Indices outside the points 0 to 2 give sample -1. A start and an end on the same point are
    // too close: both become -1 and one error is logged.
    const int cases[][5] = {{3, 0, -1, 0, 0}, {2, -1, 50, -1, 0}, {1, 1, -1, -1, 1}};
    for (const auto& [start, end, startSample, endSample, errors] : cases)
    {
        route.portalStartIndex = start;
        route.portalEndIndex = end;
        // Setting the indices alone changes nothing; the samples follow at the refresh.
        EXPECT_NE(portal(), std::pair(startSample, endSample));
        route.RefreshPathBeizer();
        EXPECT_EQ(portal(), std::pair(startSample, endSample));
        EXPECT_EQ(log.Count("E 路线贝塞尔化后 两个传送门点太近了 建议优化"), errors);
    }
}

TEST_F(SceneHelpers, AHeroEntersOnceAndThenLoopsFromItsIdleFrame)
{
    MakeHero(R"("MaxFrame": 60, "NextInitialFrame": 30)");
    // The idle part starts at 30 / 60 * 2 = 1 s, and 0.5 s into it is 1.5 s.
    EXPECT_DOUBLE_EQ(hero->GetIdleTime(0.5), 1.5);
    Step();
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(callbacks, 1);

    hero->SetModelAnima();
    // The first pass runs from 0 to the clip's end at 2 s; from there it jumps back to 1 s, so the
    // values swing between 1.0 and 1.5.
    for (const double time : {0.5, 1.0, 1.5, 1.0, 1.5, 1.0, 1.5})
    {
        Step(2, 0.25f);
        EXPECT_DOUBLE_EQ(timeline->CurrentTime(), time);
    }
    hero->SetModelAnima();
    EXPECT_EQ(timeline->CurrentTime(), 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(SceneHelpers, TheFirstPassCallbackNeedsAFirstPassWithTheIdleFrameInIt)
{
    // Frame 61 lies beyond the last frame, 60, so the first pass cannot reach it.
    MakeHero(R"("MaxFrame": 60, "NextInitialFrame": 61)");
    hero->SetModelAnima();
    MakeHero(R"("MaxFrame": 0, "NextInitialFrame": 30)");
    hero->SetModelAnima(true);
    Step(9, 0.25f);
    EXPECT_EQ(callbacks, 0);
    // Nine frames make 2.25 s, which is 0.25 s into the second round of the 2 s clip: without a
    // MaxFrame the idle part is the whole clip.
    EXPECT_EQ(timeline->CurrentTime(), 0.25);
    EXPECT_EQ(hero->GetIdleTime(1), 1);
}

TEST_F(SceneHelpers, ADragTurnsTheModelAboutTheWorldsVerticalAxis)
{
    const Ref<SceneObject> pad = Panel("Pad", {0, 0, 900, 900});
    pad->AddComponent<ButtonExt>();
    const Ref<MouseControlModel> control = pad->AddComponent<MouseControlModel>();
    Transform& model = SceneObject::Create("Model")->GetTransform();
    model.SetEulerAngles({20, 100, 0});
    control->SetTarget(&model);
    Step();

    pointer.Press({400, 400});
    // This move starts the drag and does not count: finalOffset below ends at 90, the sum of 0, 50
    // and 40.
    pointer.MoveBy({0, 20});
    // The turn is half a degree per unit of the move's full length, against its horizontal
    // direction. (-30, 40) is 50 long and turns by 25, from 95 to 120, while a move straight up
    // does not turn the model.
    for (const auto& [step, yaw] : {std::pair<Vector2, float>{{10, 0}, 95}, {{0, 50}, 95}, {{-30, 40}, 120}})
    {
        pointer.MoveBy(step);
        EXPECT_TRUE(Near(model.EulerAngles(), {20, yaw, 0}));
    }
    pointer.Release();
    EXPECT_TRUE(control->isSlide);
    EXPECT_EQ(control->finalOffset, Vector3(-20, 90, 0));
}

TEST_F(SceneHelpers, ABeamStretchesAllItsLinesAndPlacesItsEnds)
{
    const Ref<SceneObject> object = Make(R"({"name": "Beam", "position": [5, 5, 5],
        "components": [{"type": "Beam", "endPartcle": "Glow"}],
        "children": [{"name": "Core", "active": false, "components": [{"type": "LineRenderer"}]},
                     {"name": "Glow", "active": false}]})");
    // A reference, so the checks below see the points as the beam changes them. The line is found
    // although its object is inactive.
    const std::vector<Vector3>& points = object->GetComponentInChildren<LineRenderer>(true)->points;
    Step();
    EXPECT_THAT(points, ElementsAre(Vector3(), Vector3(0, 0, 10)));
    object->GetComponent<Beam>()->Dispose();
    EXPECT_THAT(points, ElementsAre());
    EXPECT_TRUE(object->Find("Glow")->ActiveSelf());

    object->GetComponent<Beam>()->Set({1, 0, 0}, {2, 0, 0});
    // The ends are used as given, without adding the object's own position of (5, 5, 5).
    EXPECT_THAT(points, ElementsAre(Vector3(1, 0, 0), Vector3(2, 0, 0)));
    EXPECT_EQ(object->Find("Glow")->GetTransform().Position(), Vector3(2, 0, 0));
}

TEST_F(SceneHelpers, ACircleFollowsItsSettingsWhileItWatchesThem)
{
    const Ref<LineRenderer> line = Add<LineRenderer>();
    const Ref<Circle> circle = line->Owner().AddComponent<Circle>();
    Step();
    // 60 segments need 61 points, since the last one closes the circle on the first. Point 15 is a
    // quarter turn from the top.
    ASSERT_EQ(line->points.size(), 61u);
    EXPECT_FALSE(line->pointsInWorld);
    EXPECT_TRUE(Near(line->points[15], {10, 0, 0}));
    EXPECT_TRUE(Near(line->points[60], {0, 10, 0}));

    circle->_segments = 12;
    circle->_horizRadius = 2;
    circle->_offset = 3;
    using enum Circle::Axis;
    // Twelve segments make steps of 30 degrees: 2 * sin 30 = 1 and 10 * cos 30 = 8.66. The offset
    // of 3 goes to the chosen axis.
    for (const auto& [axis, point] : {std::pair(X, Vector3(3, 8.66f, 1)), {Y, {8.66f, 3, 1}}, {Z, {1, 8.66f, 3}}})
    {
        circle->_axis = axis;
        Step();
        EXPECT_TRUE(Near(line->points[1], point));
    }

    // The count is capped at 10000 segments; adding one to the largest int would overflow.
    circle->_segments = std::numeric_limits<int>::max();
    Step();
    EXPECT_EQ(line->points.size(), 10001u);

    // Zero segments still leave the starting point. It has to be drawn before the watching ends,
    // because the -5 set afterwards is not noticed until CreatePoints is called, and then gives no
    // points at all.
    circle->_segments = 0;
    Step();
    circle->_checkValuesChanged = false;
    circle->_segments = -5;
    Step();
    EXPECT_THAT(line->points, ElementsAre(Vector3(0, 10, 3)));
    circle->CreatePoints();
    EXPECT_THAT(line->points, ElementsAre());
}

} // namespace
} // namespace Zulmar
