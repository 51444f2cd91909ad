#include "engine/animation/Armature.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

using namespace Engine;
using testing::ElementsAre;
using Testing::IsColor;
using Testing::Screenshot;

namespace
{

/// One unit is one pixel, and the origin shows at (50, 50). The red hand rests 20 to the right of the green root.
class Armatures : public Testing::EngineTest
{
protected:
    Armatures()
    {
        Testing::SetScreenSize(100, 100);
        Make(R"({"name": "Camera", "position": [0, 0, -10],
                 "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 50}]})");
        project.Write("Figure.armature", R"({
            "bones": [{"name": "Root"}, {"name": "Hand", "parent": "Root", "position": [20, 0]}],
            "slots": [{"bone": "Root", "size": [4, 4], "color": "#00ff00"}, {"bone": "Hand", "size": [2, 2], "color": "red"}],
            "animations": [
              {"name": "Turn", "tracks": [{"bone": "Root", "rotation": [[0, 0], [1, 90]], "scale": [[0, 1], [1, 2]]}]},
              {"name": "Up", "playTimes": 0, "tracks": [{"bone": "Hand", "y": [[0, 40]]}]},
              {"name": "Down", "playTimes": 0, "fadeInTime": 1, "tracks": [{"bone": "Hand", "y": [[0, -40]]}]},
              {"name": "Tick", "duration": 0.125, "playTimes": 2,
               "events": [{"time": 0.125, "name": "last"}, {"time": 0, "name": "first"}]}]})");
        figure =
            Make(R"({"name": "Figure", "components": [{"type": "Armature", "data": {"asset": "Figure.armature"}}]})")
                ->GetComponent<Armature>();
    }

    static bool HandIsAt(int x, int y) { return Screenshot().Count(IsColor("red"), {49.0f + x, 49.0f + y, 2, 2}) == 4; }

    Ref<Armature> figure;
};

TEST_F(Armatures, ABoneCarriesItsChildrenAndHoldsItsLastPose)
{
    EXPECT_TRUE(HandIsAt(20, 0));
    const auto state = figure->Play("Turn");
    Step(3, 0.25f);
    EXPECT_FALSE(state->IsCompleted());
    Step(3, 0.25f);
    EXPECT_TRUE(state->IsCompleted());
    EXPECT_TRUE(HandIsAt(0, 40));
    EXPECT_EQ(Screenshot().Count(IsColor("#00ff00")), 64);
}

TEST_F(Armatures, AFadeReplacesItsOwnLayerAndGroupOnly)
{
    figure->Play("Up");
    figure->Play("Down");
    EXPECT_FALSE(figure->FindState("Up"));
    Step(1, 0.25f);
    EXPECT_TRUE(HandIsAt(20, 20));
    Step(3, 0.25f);
    EXPECT_TRUE(HandIsAt(20, -40));

    figure->Play("Up", {.group = "other"});
    EXPECT_TRUE(HandIsAt(20, 0)) << "two groups share the bone";
    figure->Play("Up", {.layer = 1});
    figure->Play("Down", {.fadeInTime = 0, .group = "other"});
    EXPECT_TRUE(HandIsAt(20, 40)) << "the higher layer covers younger states below it";
    figure->Play("Tick", {.layer = 1});
    EXPECT_TRUE(HandIsAt(20, -40)) << "but not for a bone that it has no track for";
}

TEST_F(Armatures, NoEventIsLostInALongFrameAndAListenerMayPlayOn)
{
    std::vector<std::string> heard;
    for (const std::string_view type : {ArmatureEvent::Start, ArmatureEvent::Frame, ArmatureEvent::Complete})
        figure->On(type).Add(
            [&](std::string_view kind, const ArmatureEvent& event)
            { heard.push_back(event.name.empty() ? Format("{0} {1}", kind, event.state->Name()) : event.name); });
    figure->On("complete")
        .Add([this](std::string_view, const ArmatureEvent&) { figure->Play("Tick", {.playTimes = 0}); });
    figure->Play("Turn");
    figure->Play("Tick");
    Step(1, 0.3f);
    EXPECT_THAT(heard, ElementsAre("start Tick", "first", "last", "first", "last", "complete Tick"));

    heard.clear();
    Step(8, 0.25f);
    EXPECT_EQ(std::ranges::count(heard, "last"), 16);
    EXPECT_EQ(std::ranges::count(heard, "complete Tick"), 0);
}

TEST_F(Armatures, MistakesAreNamed)
{
    EXPECT_THROW(figure->Play("Fly"), Error);
    const std::pair<std::string_view, const char*> cases[] = {
        {R"({"bones": [{"name": "A", "parent": "A"}]})", "bones: no bone 'A'"},
        {R"({"slots": [{"bone": "B"}]})", "slots: no bone 'B'"},
        {R"({"animations": [{"tracks": [{"bone": "C"}]}]})", "animations: no bone 'C'"},
        {R"({"animations": [{"name": "D", "duration": 0}]})", "'D' must last"},
        {R"({"animations": [{"events": [{"name": "E", "time": 2}]}]})", "'E' lies outside"}};
    for (const auto& each : cases)
        EXPECT_THAT([&] { DecodeAsset("Bad.armature", Bytes(AsBytes(each.first).begin(), AsBytes(each.first).end())); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(each.second)));
}

} // namespace
