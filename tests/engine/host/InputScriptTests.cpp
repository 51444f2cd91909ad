/*
 * Plays short input scripts against a live user interface. Load parses a script, then Play runs it
 * frame by frame until it ends or the given frames are used up, and the tests look at clicks,
 * touches and the step the script is waiting on.
 */
#include "engine/host/InputScript.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/Screenshot.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

class Scripts : public UiTest
{
protected:
    void Load(std::string_view text)
    {
        // The script asks for the procedure's name through the function, so a test can change the
        // member while the script runs. The 2 is the limit in seconds for a wait.
        script.emplace(text, "play.txt", 2, [this] { return std::string_view(procedure); });
    }

    /// Runs at most `frames`, and answers whether the script has ended.
    bool Play(int frames = 100, const Action& afterFrame = {})
    {
        for (int frame = 0; frame < frames && !script->CurrentStep().empty(); ++frame)
        {
            // Advance comes first, so that the input it feeds can be taken up by the frame that
            // Step runs.
            script->Advance(FrameTime);
            Step();
            afterFrame();
        }
        return script->CurrentStep().empty();
    }

    std::optional<InputScript> script;
    std::string procedure;
};

} // namespace

TEST_F(Scripts, ATapWaitsUntilItsTextIsShownAndNothingCoversIt)
{
    int clicks = 0;
    const auto button = Panel("Button", {100, 100, 300, 100});
    button->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    const auto label = Place("Label", {0, 0, 300, 100}, button)->AddComponent<Text>();
    const auto cover = Panel("Cover", {0, 0, 1000, 1000});
    Load("# A comment\r\n\r\ntap Try again\r\n");

    EXPECT_FALSE(Play(10));
    // The words match without their tags, but the cover still takes the tap, so the script goes on
    // waiting.
    label->SetText("<b>Try again</b>");
    EXPECT_FALSE(Play(10));
    EXPECT_EQ(clicks, 0);

    cover->SetActive(false);
    EXPECT_TRUE(Play());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scripts, GesturesMoveLikeFingersAndLeaveNoneDown)
{
    std::vector<Vector2> path;
    std::vector<float> gaps;
    int backs = 0;
    Load("drag 10 20  400 50\npinch 100 1800\nkey back\nkey back\nnetwork carrier");
    ASSERT_TRUE(Play(200,
                     [&]
                     {
                         const auto touches = Input::Touches();
                         if (touches.size() == 1)
                             path.push_back(touches[0].position);
                         if (touches.size() == 2)
                             gaps.push_back(glm::distance(touches[0].position, touches[1].position));
                         backs += Input::WentDown(Key::Back);
                     }));

    ASSERT_GT(std::min(path.size(), gaps.size()), 10u);
    EXPECT_EQ(path.front(), Vector2(10, 20));
    EXPECT_EQ(path.back(), Vector2(400, 50));
    EXPECT_EQ(gaps.front(), 100);
    EXPECT_EQ(gaps.back(), 1800);
    // A first move shorter than 100 shows a gradual spread, not a jump to 1800.
    EXPECT_LT(gaps[1] - gaps[0], 100);
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Device::Current().reachability, NetworkReachability::CarrierData);
}

TEST_F(Scripts, EachWaitHasTheWholeTimeoutAndTheOneThatOutlastsItIsNamed)
{
    Load("wait seconds 1.5\nwait procedure ProcedureLogin\nwait text Never");
    // This ends with the wanted name, but a part of a name is not enough.
    procedure = "Zulmar.SdkProcedureLogin";
    Play(85);
    EXPECT_THAT(script->CurrentStep(), HasSubstr("wait seconds"));
    // At about sixty frames a second the first wait ends at 1.5 seconds and the second has now
    // used 1.75 of its 2; a limit shared by the whole script would be over.
    Play(110);
    EXPECT_THAT(script->CurrentStep(), HasSubstr("wait procedure"));
    procedure = "Zulmar.ProcedureLogin";
    EXPECT_THAT([&] { Play(130); }, ThrowsMessage<ScriptTimeout>(HasSubstr("play.txt:3: 'wait text Never'")));
}

TEST_F(Scripts, AMistakeIsReportedWithItsLineBeforeAnythingRuns)
{
    for (const std::string line : {"jump", "tap", "tapOK", "wait seconds soon", "wait seconds nan", "drag 1 2 3",
                                   "pinch 1 2 3", "key home", "network 5g", "quit now"})
        EXPECT_THAT([&] { Load("quit\n" + line); }, ThrowsMessage<FormatError>(HasSubstr("play.txt:2: '" + line)));
}
