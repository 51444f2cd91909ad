/*
 * Drives the startup screen as a player sees it: the stages and their bar, the version label, the
 * dialogs with their buttons, the delayed retry, and the change from the still picture to the
 * video. Open boots the shell and fetches the form, and AwaitVideo then steps until the progress
 * area shows, which tests of the video or the bar need first. Pieces are found by their path below
 * the form, and taps go through the pointer, so covering and throttling take part. The drawing
 * tests compare colours in screenshots at several screen shapes.
 */
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/UpdateResourceForm.h"
#include "support/Pointer.h"
#include "support/Screenshot.h"
#include "support/shell/ShellTest.h"

namespace Zulmar
{
namespace
{

using namespace Engine;
using Testing::IsColor;
using Testing::Screenshot;

class StartupScreen : public Testing::ShellTest
{
protected:
    /// Shows the screen, in English, long after the launch.
    void Open()
    {
        // The scene must be edited before Boot reads it.
        EditPackaged("Boot.scene", R"("language":40)", R"("language":10)");
        Boot();
        // Drops the lines of the boot, so that later checks of the errors see only what the screen
        // itself reports.
        log.Clear();
        Step(16, 0.25f);
        form = GameEntry::StartupForm();
        Step();
    }

    void AwaitVideo()
    {
        // The progress area also appears when the clip cannot be played, so this wait ends for a
        // broken video as well.
        ASSERT_TRUE(StepUntil([this] { return Shows("ProgressBarBg"); }, 0));
    }

    // The path must exist, as the helpers below use the result without a check.
    Ref<SceneObject> Piece(std::string_view path) const { return form->Owner().Find(path); }
    bool Shows(std::string_view path) const { return Piece(path)->ActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const { return Piece(path)->GetComponent<Text>()->GetText(); }
    float Bar() const { return Piece("ProgressBar")->GetComponent<Slider>()->Value(); }
    void Tap(std::string_view path) const { Testing::Pointer().Tap(Piece(path)); }

    /// Where the two buttons stand, as "x1 x2", with "-" for one that is hidden.
    std::string Buttons() const
    {
        const auto place = [this](std::string_view path)
        { return Shows(path) ? std::to_string(TruncateToInt(Piece(path)->GetTransform().LocalPosition().x)) : "-"; };
        return place("Dialog/Panel/Btn1") + " " + place("Dialog/Panel/Btn2");
    }

    Ref<UpdateResourceForm> form;
};

TEST_F(StartupScreen, EachStageClosesTheDialogAndSetsTheBar)
{
    Open();
    AwaitVideo();
    const struct
    {
        void (UpdateResourceForm::*enter)();
        float bar;
        std::string status;
    } stages[] = {{&UpdateResourceForm::Preload, 1, ""},
                  {&UpdateResourceForm::InitResources, 1, ""},
                  {&UpdateResourceForm::CheckVersion, 0, "Checking for updates…"},
                  {&UpdateResourceForm::UpdateVersion, 0, "Updating version information…"},
                  {&UpdateResourceForm::CheckResource, 0, "Verifying resources…"},
                  {&UpdateResourceForm::ShowReadDataStart, 0, ""},
                  {&UpdateResourceForm::CheckLocalResource, 0, "Checking local resources…"}};
    for (const auto& stage : stages)
    {
        // Gives each stage the same half-filled bar and open dialog to start from, so that
        // whatever it resets can be seen.
        form->ShowUpdateResourceProgress(0.5f, "Half");
        form->SetDialogRootVisible(true);
        EXPECT_TRUE(Shows("ProgressBar"));
        (*form.*stage.enter)();
        EXPECT_EQ(Bar(), stage.bar);
        EXPECT_EQ(TextOf("ProgressBarBg/Status"), stage.status);
        EXPECT_FALSE(Shows("Dialog"));
    }
    EXPECT_FALSE(Shows("ProgressBar"));

    form->ShowReadDataProgress(0.9f, "Reading");
    Step(4, 0.25f);
    // One second after 0.9 was asked for, the bar stands at 0.5: it moves there over time and does
    // not jump.
    EXPECT_EQ(Bar(), 0.5f);
    // Starting anew must also end that movement, or the bar would have climbed again in the second
    // that follows.
    form->ShowReadDataStart();
    Step(4, 0.25f);
    EXPECT_EQ(Bar(), 0);

    form->Close();
    EXPECT_FALSE(form->IsOpen());
    // Entering a stage opens a closed form again, and the video has to play once more.
    form->CheckVersion();
    EXPECT_TRUE(form->IsOpen());
    EXPECT_TRUE(StepUntil([this] { return Piece("Video")->GetComponent<VideoPlayer>()->IsPlaying(); }));
}

TEST_F(StartupScreen, TheVersionLabelJoinsWhatIsKnown)
{
    Open();
    GameEntry::LocalVersionInfo.GameVersion = "1.1.001";
    GameEntry::LocalVersionInfo.InternalResourceVersion = 7;
    form->SetPackageVersion();
    EXPECT_EQ(TextOf("ProgressBarBg/Version"), "1.1.001.7");

    GameEntry::AppVersion.clear();
    GameEntry::LocalVersionInfo = {};
    form->SetPackageVersion();
    // With no version known the label falls back to "0.0.0", and the place after the dot stays
    // empty.
    EXPECT_EQ(TextOf("ProgressBarBg/Version"), "0.0.0.");
}

TEST_F(StartupScreen, TheLabelsDecideWhereTheButtonsStand)
{
    Open();
    // Two buttons stand at 200 and -200, and a single one moves to the middle. With no label at
    // all the second button still shows, so the dialog can be left.
    for (const auto& [first, second, places] :
         {std::tuple("Yes", "No", "200 -200"), {"Yes", "", "0 -"}, {"", "No", "- 0"}, {"", "", "- 0"}})
    {
        // In the raw string the escapes reach the form as plain text, and the form has to turn
        // them into the wide and the ordinary space.
        form->ShowDialog(R"(a\u3000b\u0020c)", nullptr, nullptr, first, second);
        EXPECT_EQ(Buttons(), places);
        EXPECT_EQ(TextOf("Dialog/Panel/Btn1/Text"), first);
    }
    EXPECT_EQ(TextOf("Dialog/Panel/Content"), "a　b c");
    EXPECT_EQ(TextOf("Dialog/Panel/Title"), "Notice");
}

// On purpose a dialog is hidden before its button's action runs, so that the action may show the next one at once.
TEST_F(StartupScreen, AnActionMayOpenTheNextDialogAndOnlyTheSecondButtonIsNeverThrottled)
{
    Open();
    std::string clicks;
    const Action third = [&] { clicks += "3"; };
    const Action second = [&] { clicks += "2", form->ShowDialog("Third", third, nullptr, "Yes", ""); };
    const Action first = [&] { clicks += "1", form->ShowDialog("Second", third, second, "Yes", "No"); };
    form->ShowReloginButton([&] { clicks += "R"; });
    EXPECT_EQ(TextOf("Relogin/Text"), "Log in again");
    form->ShowDialog("First", first, nullptr, "Yes", "No");

    Tap("Relogin");
    // The first tap on Btn1 runs "1" and opens the second dialog. The next comes too soon and is
    // dropped, Btn2 runs "2" regardless, and the last Btn1 is again too soon. The tap on Relogin
    // before them had no effect under the open dialog.
    for (const char* button : {"Btn1", "Btn1", "Btn2", "Btn1"})
        Tap(std::string("Dialog/Panel/") + button);
    EXPECT_EQ(clicks, "12");
    EXPECT_TRUE(Shows("Dialog"));

    StepSeconds(0.5f);
    Tap("Dialog/Panel/Btn1");
    EXPECT_FALSE(Shows("Dialog"));
    // Dropped, because the tap on Btn1 just before also holds back this button. Half a second
    // later it works.
    Tap("Relogin");
    EXPECT_EQ(clicks, "123");
    StepSeconds(0.5f);
    Tap("Relogin");
    EXPECT_EQ(clicks, "123R");
}

TEST_F(StartupScreen, ARetryWaitsBehindTheSpinnerAndTheLastOneWins)
{
    Open();
    form->ShowDialogRetry("At once", nullptr, nullptr, "Retry", "Quit");
    EXPECT_TRUE(Shows("Dialog") && !Shows("Spinner"));

    // Clicking the first retry away makes the next one wait, where the first came at once.
    form->OnBtn1Click();
    form->ShowDialogRetry("Replaced", nullptr, nullptr, "Retry", "Quit");
    AwaitVideo();
    Step(2, 0.25f);
    form->ShowDialogRetry("Last", nullptr, nullptr, "Retry", "Quit");
    // Eleven steps of 0.25 s are 2.75 s since the last call, and the twelfth reaches the full 3 s.
    // Had the replaced dialog kept its own wait, one would have shown by now.
    Step(11, 0.25f);
    EXPECT_TRUE(!Shows("Dialog") && Shows("Spinner"));
    // The spinner turns 36 degrees a second, so 99 degrees after 2.75 s. The absolute value leaves
    // the direction open.
    EXPECT_NEAR(std::abs(DeltaAngle(0, Piece("Spinner")->GetTransform().EulerAngles().z)), 2.75 * 36, 0.1);

    Step(1, 0.25f);
    EXPECT_TRUE(Shows("Dialog") && !Shows("Spinner"));
    EXPECT_EQ(TextOf("Dialog/Panel/Content"), "Last");
}

TEST_F(StartupScreen, ARetryLeavesTheStillPictureToGoAsTheVideoPlays)
{
    Open();
    AwaitVideo();
    // On purpose the still picture hides by a routine of its own, which a retry dialog cannot cut short.
    form->ShowDialogRetry("Retry?", nullptr, nullptr, "Retry", "Quit");
    Step(3, 0.25f);
    EXPECT_TRUE(Shows("Dialog"));
    EXPECT_FALSE(Shows("Video/Image"));
}

// The parameters are the screen's width in pixels, at a height of 1080, and the width and height
// the form should then have in its own units.
class StartupScreenOn : public StartupScreen, public testing::WithParamInterface<std::tuple<int, float, float>>
{
};

TEST_P(StartupScreenOn, EverythingIsDrawnInItsPlace)
{
    const auto [width, formWidth, formHeight] = GetParam();
    Testing::SetScreenSize(width, 1080);
    Open();
    EXPECT_NEAR(glm::distance(form->Owner().GetRect()->SizeDelta(), {formWidth, formHeight}), 0, 0.01);

    // Points are given in the form's units, from the middle of the screen.
    const float scale = 1080 / formHeight;
    const Vector2 middle(width / 2, 540);
    const auto at = [&](const Screenshot& shot, float x, float y)
    { return shot.At(middle.x + x * scale, middle.y + y * scale); };
    const auto area = [&](Rect r) { return Rect::FromMinMax(middle + r.Min() * scale, middle + r.Max() * scale); };
    // The bar lies 98 units above the lower edge. With y counted upwards from the middle, that is
    // 98 - 540 = -442 on a form 1080 high.
    const float barY = 98 - formHeight / 2;

    AwaitVideo();
    form->ShowUpdateResourceProgress(0.6f, "Downloading 12.00 MB / 20.00 MB (1.50 MB/s)");
    const Screenshot still;
    // At 0.6 the end of the filled part falls between these two points, so the first shows the
    // fill and the second the empty bar.
    EXPECT_THAT(at(still, 100, barY), IsColor("#f2c24a", 0.15f));
    EXPECT_THAT(at(still, 180, barY), IsColor("#1b1730"));
    EXPECT_GT(still.Count(IsColor("#fff3d6", 0.1f), area({-700, barY + 24, 1400, 48})), 500);

    // The video takes over without a jump, and covers the screen to its corners.
    Step(3, 0.25f);
    EXPECT_FALSE(Shows("Video/Image"));
    const Screenshot video;
    int changed = 0;
    // Thirteen columns by four rows give the 52 points named below. The rows include 0 and 1079,
    // the outermost of the screen.
    for (int x = 0; x < width; x += (width - 1) / 12)
        for (const int y : {0, 130, 620, 1079})
            changed += !IsColor(still.At(x, y), 0.04f).Matches(video.At(x, y));
    EXPECT_LE(changed, 6) << "of 52; embers and windows flicker";
    EXPECT_GT(video.At(0, 620).r, 0.4f);

    form->ShowDialog("A new version is required to play. You have 1.1.001.7; the latest is 1.2.000.1.", nullptr,
                     nullptr, "OK", "Quit");
    const Screenshot dialog;
    EXPECT_THAT(at(dialog, -420, 0), IsColor("#272445"));
    EXPECT_THAT(at(dialog, 320, -190), IsColor("#ba6c25", 0.06f));
    EXPECT_THAT(at(dialog, -320, -190), IsColor("#41497d", 0.06f));
    EXPECT_GT(dialog.Count(IsColor("#ece6f5", 0.1f), area({-400, -126, 800, 220})), 1500);
    // The dialog must darken what lies behind it, here by at least 30 percent at the left edge.
    EXPECT_LT(dialog.At(0, 620).r, video.At(0, 620).r * 0.7f);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A wider screen keeps the height of 1080 and gains width. The narrow one, 1440 by 1080, keeps the
// width of 1920 and grows to 1440 in height, so one unit there is 1080 / 1440 = 0.75 pixel.
INSTANTIATE_TEST_SUITE_P(Screens, StartupScreenOn,
                         testing::Values(std::tuple(1920, 1920.0f, 1080.0f), std::tuple(2400, 2400.0f, 1080.0f),
                                         std::tuple(1440, 1920.0f, 1440.0f)));

TEST_F(StartupScreen, ABrokenClipLeavesTheStillPicture)
{
    Testing::SetScreenSize(320, 180);
    // Replaced before Open, so that the screen never meets the sound clip.
    project.Write("Packaged/UI/Startup/Background.mp4", "no video");
    Open();
    AwaitVideo();
    StepSeconds(1);
    EXPECT_TRUE(form->IsPlayVideoFailed);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Background.mp4")));
    EXPECT_THAT(Screenshot().At(195, 95), IsColor("#fff3cf", 0.15f)) << "the sun";
}

TEST_F(StartupScreen, BrokenPicturesAreLoggedAndTheDialogStillWorks)
{
    for (const std::string name : {"Still.png", "Panel.png"})
        project.Write("Packaged/UI/Startup/" + name, "no picture");
    Open();
    // Each broken picture gives one error, in this order, and the form still opens.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Still.png"), testing::HasSubstr("Panel.png")));

    bool clicked = false;
    form->ShowDialog("Go on?", [&] { clicked = true; }, nullptr, "Yes", "");
    Tap("Dialog/Panel/Btn1");
    EXPECT_TRUE(clicked);
}

} // namespace
} // namespace Zulmar
