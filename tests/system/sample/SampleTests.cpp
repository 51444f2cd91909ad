/*
 * Opens the sample project's pages and checks them by their texts, their pixels and the camera's
 * position. Most tests run inside the test process: Enter boots the shell and loads the sample's
 * module directly, then taps on labels lead from page to page while the test steps the frames. The
 * last test uses that only to read the menu, from which it writes a script; it then packs, serves
 * and plays the sample with the real programs, start-up chain included.
 */
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "framework/forms/UIService.h"
#include "shell/hotfix/HotfixLoaderComponent.h"
#include "support/ChildProcess.h"
#include "support/LoopbackPort.h"
#include "support/Near.h"
#include "support/Paths.h"
#include "support/Pointer.h"
#include "support/Screenshot.h"
#include "support/shell/ShellTest.h"

#include <filesystem>

using namespace Engine;
using namespace Zulmar;

namespace
{

class SampleTest : public Testing::ShellTest
{
protected:
    /// Starts the module of the sample's project `name`, without the start-up chain.
    void Enter(const std::string& name)
    {
        // The link has to be there before Boot, so that the shell finds the sample's assets in its
        // project folder.
        std::filesystem::create_directory_symlink(Testing::BuildPath("sample/" + name + "/Assets"), project / "Assets");
        Testing::SetScreenSize(960, 540);
        Boot();
        // A failed load throws at once with its message, instead of showing up as a timeout in the
        // wait below.
        GameEntry::HotfixLoader->LoadHotfixDLL(nullptr, [](const std::string& message) { throw FatalError(message); });
        ASSERT_TRUE(StepUntil([] { return GameEntry::IsEnterGame; }));
        Step();
    }

    static void Tap(Ref<Text> label) { Testing::Pointer().Tap(label->ScreenPosition()); }
};

TEST_F(SampleTest, EveryPageOpensDrawsAndLeadsBackWithoutAnError)
{
    Enter("project");
    EXPECT_TRUE(Text::FindShown("Module build 1"));
    const Ref<Framework::FormGroup> group = GameEntry::UI->FindGroup("Default");
    const Ref<Framework::Form> home = group->TopForm();
    const auto items = home->Owner().Find("Panel/Menu")->GetComponentsInChildren<Text>();
    ASSERT_FALSE(items.empty());

    for (const Ref<Text> item : items)
        for (int visit = 0; visit < 2; ++visit)
        {
            SCOPED_TRACE(item->GetText());
            Tap(item);
            // An error in the log ends the wait too, so a page that fails to open does not use up
            // the whole time limit.
            ASSERT_TRUE(StepUntil([&] { return group->TopForm() != home || !log.Errors().empty(); }));
            Step(5);
            const Ref<SceneObject> header = group->TopForm()->Owner().Find("Header");
            EXPECT_EQ(header->Find("Title")->GetComponent<Text>()->GetText(), item->GetText());
            if (visit == 0)
                Testing::Screenshot();

            Tap(header->Find("Back")->GetComponentInChildren<Text>());
            // There is no waiting here: the home page has to be on top again as soon as Tap
            // returns.
            ASSERT_EQ(group->TopForm(), home);
            ASSERT_THAT(log.Errors(), testing::IsEmpty());
        }
}

TEST_F(SampleTest, TheTextPageSwitchesLanguageAndFollowsItsLink)
{
    const auto shows = [this](std::string_view text) { return StepUntil([&] { return bool(Text::FindShown(text)); }); };
    Enter("project");
    Tap(Text::FindShown("Texts"));
    ASSERT_TRUE(shows("祖玛尔编年史"));
    Tap(Text::FindShown("加入玩家群"));
    ASSERT_TRUE(shows("123456"));
    // Each title differs from the one shown before it, so a switch that did nothing cannot pass.
    // Even the first does: 編年史 is not part of the simplified 祖玛尔编年史.
    for (const auto& [language, title] : {std::pair("繁體中文", "編年史"), std::pair("English", "Chronicles"),
                                          std::pair("한국어", "연대기"), std::pair("日本語", "年代記")})
    {
        Tap(Text::FindShown(language));
        ASSERT_TRUE(shows(title)) << language;
    }
}

TEST_F(SampleTest, ThePvePageFliesInAndThenFollowsTheFinger)
{
    Enter("project");
    Tap(Text::FindShown("PVE camera"));
    ASSERT_TRUE(StepUntil([] { return bool(Text::FindShown("Recentre")); }));
    Step();
    EXPECT_GT(Testing::Screenshot().Count(Testing::IsColor("#c77dff")), 300) << "the portals";

    const Transform& eye = GameEntry::MainCamera()->GetTransform();
    Testing::Pointer().Drag({600, 300}, {400, 300});
    Tap(Text::FindShown("Shake"));
    StepSeconds(1);
    // Dragging 200 pixels to the left leaves the camera at x = 2. The shake was started after the
    // drag and must have died away within the second, leaving no offset behind.
    EXPECT_TRUE(Testing::Near(eye.Position(), {2, 16, -14}));
    Tap(Text::FindShown("Recentre"));
    StepSeconds(1);
    EXPECT_TRUE(Testing::Near(eye.Position(), {0, 16, -14}));
}

TEST_F(SampleTest, ThePvpPagePlaysItsAttackAndTurnsItsHero)
{
    Enter("project");
    Tap(Text::FindShown("PVP camera"));
    ASSERT_TRUE(StepUntil([] { return bool(Text::FindShown("Attack")); }));
    StepSeconds(2.5f);
    Testing::Pointer().Drag({600, 300}, {400, 300});
    EXPECT_TRUE(Testing::Near(Scene::Find("Red")->GetTransform().EulerAngles(), {0, 190, 0}));
    const auto beamColor = Testing::IsColor("#ffb77f", 0.05f);
    // The scene may hold pixels near the beam's colour already, so they are counted first, and
    // after the drag, which changes the picture as well. The area spans y from 100 to 460 and
    // leaves out the strips above and below.
    const int withoutBeam = Testing::Screenshot().Count(beamColor, {0, 100, 960, 360});

    Tap(Text::FindShown("Attack"));
    StepSeconds(2);
    EXPECT_GT(Testing::Screenshot().Count(beamColor, {0, 100, 960, 360}), withoutBeam + 200);
}

TEST_F(SampleTest, EachGuideCoverDarkensAllButItsOwnButton)
{
    Enter("project");
    Tap(Text::FindShown("Guide"));
    ASSERT_TRUE(StepUntil([] { return bool(Text::FindShown("Next")); }));
    for (const std::string open : {"Build", "March", "Trade"})
    {
        // Gives the cover time to settle before the picture is taken.
        StepSeconds(2);
        const Testing::Screenshot shot;
        for (const std::string name : {"Build", "March", "Trade"})
        {
            const Vector2 center = Text::FindShown(name)->ScreenPosition();
            const Rect label{center.x - 20, center.y - 10, 40, 20};
            // White within the 40x20 pixels around a label means that its button is not darkened.
            // With "March" open, its label must show some white and those of "Build" and "Trade"
            // none at all.
            EXPECT_EQ(shot.Count(Testing::IsColor("white", 0.3f), label) > 0, name == open) << open << ": " << name;
        }
        Tap(Text::FindShown("Next"));
    }
}

TEST_F(SampleTest, CoinsFlyOverTheCoinsPage)
{
    Enter("project");
    Tap(Text::FindShown("Coins"));
    ASSERT_TRUE(StepUntil([] { return bool(Text::FindShown("Drag sideways")); }));
    Testing::Pointer().Drag({700, 250}, {200, 250});
    const auto gold = [] { return Testing::Screenshot().Count(Testing::IsColor("#ffd95e"), {0, 0, 700, 440}); };
    for (const char* button : {"Coins from here", "Coins from the world"})
    {
        // The coins of the first button need time to be gone, or they would raise the count that
        // the second is measured against.
        StepSeconds(1.5f);
        const int before = gold();
        Tap(Text::FindShown(button));
        StepSeconds(0.6f);
        EXPECT_GT(gold(), before + 1000) << button;
    }
}

TEST_F(SampleTest, TheUpdateIsVisiblyAnotherBuild)
{
    Enter("update");
    EXPECT_TRUE(Text::FindShown("Module build 2"));
    EXPECT_GT(Testing::Screenshot().Count(Testing::IsColor(Color{0.45f, 1.0f, 0.7f, 1}, 0.1f)), 100);
}

TEST_F(SampleTest, ThePlayerGoesFromACleanPhoneThroughTheUpdateIntoEveryPage)
{
    Enter("update");
    // The package is made from the project of build 1, so this text appears only once the update
    // has been fetched and loaded.
    std::string script = "wait text Module build 2\n";
    const Ref<Framework::Form> home = GameEntry::UI->FindGroup("Default")->TopForm();
    for (const Ref<Text> item : home->Owner().Find("Panel/Menu")->GetComponentsInChildren<Text>())
        script += Format("tap {0}\nwait text Back\nwait seconds 0.2\ntap Back\n", item->GetText());
    script += "tap Server\ntap Ask the server\nwait text The server answers: released.\nquit\n";

    const Testing::TempFolder work;
    // Both ports are needed before anything is packed: the server list inside the package names
    // them, and the release is given the web address.
    const Testing::LoopbackPort webPort;
    const Testing::LoopbackPort gamePort;
    // A copy, because the server list in it is rewritten below and the built sample must stay as
    // it is for other tests.
    std::filesystem::copy(Testing::BuildPath("sample/project"), work / "project",
                          std::filesystem::copy_options::recursive);
    const std::string serverList = work / "project/Packaged/BuildConfig/Android/ipConfig.json";
    const std::string withWebPort = ReplaceAll(ReadTextFile(serverList), "http://127.0.0.1:6100", webPort.Url());
    WriteFile(serverList, AsBytes(ReplaceAll(withWebPort, ": 6200", Format(": {0}", gamePort.Number()))));

    const std::string pack = Testing::BuildPath("bin/zulmar-pack");
    const std::string key = "--key=" + work / "key";
    // The order matters: keygen writes the key file that package and release then both name.
    const std::vector<std::string> packing[] = {
        {pack, "keygen", "--out", work / "key"},
        {pack, "package", work / "project", key, "--resource-version=1", "--out", work / "package.zip"},
        {pack, "release", Testing::BuildPath("sample/update"), key, "--resource-version=2", "--out", work / "release",
         "--base-url", webPort.Url()}};
    for (const std::vector<std::string>& command : packing)
    {
        const Testing::ProgramResult packed = Testing::RunProgram(command);
        ASSERT_EQ(packed.status, 0) << packed.errors;
    }
    Testing::ChildProcess server({Testing::BuildPath("bin/zulmar-serve"), work / "release",
                                  Format("--http-port={0}", webPort.Number()),
                                  Format("--game-port={0}", gamePort.Number())});
    // The player starts only when the server has said that it is serving, or its first requests
    // could be refused.
    ASSERT_TRUE(server.WaitForOutput("Serving")) << server.Errors();

    const Testing::ProgramResult played = Testing::RunProgram(
        {Testing::BuildPath("bin/zulmar"), "--package", work / "package.zip", "--data", work / "data", "--input",
         work.Write("script", script), "--headless", "--fast", "--size=960x540", "--timeout=1000"});
    EXPECT_EQ(played.status, 0) << played.errors << played.output;
    EXPECT_THAT(played.output, testing::HasSubstr("[java] login"));
    EXPECT_THAT(played.output, testing::HasSubstr("ProcedureUpdateResources"));
    // A status of 0 shows that the script reached its end, but not that nothing went wrong on the
    // way. The pattern finds log lines of level E by the three digits before it, as in ".123 E ".
    EXPECT_THAT(played.output, testing::Not(testing::ContainsRegex(R"(\.[0-9]{3} E )"))) << "an error was logged";
}

} // namespace
