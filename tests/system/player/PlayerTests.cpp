/*
 * Runs the built player as a child process and judges it from outside: by exit status, output,
 * saved pixels, processor use and a window on a virtual display. The fixture writes a project of
 * one scene into a temporary folder, and Command turns a script and some options into the command
 * line for it. Tests that need just the result use RunProgram, while those that must act on a
 * running player hold a ChildProcess.
 */
#include "engine/base/Strings.h"
#include "support/Paths.h"
#include "support/Screenshot.h"
#include "support/VirtualDisplay.h"
#include "support/WaitUntil.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

using namespace Testing;
using testing::HasSubstr;

namespace
{

// Blue, with a red toggle in the bottom-left quarter that shows the text "Pressed" while it is on.
constexpr std::string_view ToggleScene = R"({"objects": [
    {"name": "Camera", "components": [{"type": "Camera", "background": "blue"}, {"type": "UiEventRouter"}]},
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}, {"type": "UiRaycaster"}], "children": [
        {"name": "Toggle", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 0.5], "size": [0, 0]},
         "components": [{"type": "Image", "color": "red"},
                        {"type": "Toggle", "isOn": false, "checkmark": "Canvas/Mark"}],
         "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "Press me"}]}]},
        {"name": "Mark", "rect": {"anchorMin": [0.75, 0.5], "anchorMax": [0.75, 0.5]},
         "components": [{"type": "Text", "text": "Pressed"}]}]}]})";

class Player : public testing::Test
{
protected:
    Player()
    {
        folder.Write("project/Manifest.json", R"({"title": "Toggle", "firstScene": "First.scene"})");
        folder.Write("project/Packaged/First.scene", ToggleScene);
        std::filesystem::create_directory_symlink(BuildPath("sample/project/Packaged/Fonts"),
                                                  folder / "project/Packaged/Fonts");
    }

    std::vector<std::string> Command(std::string_view script, std::string_view options) const
    {
        // The script goes into play.txt, the name by which script errors are reported. The options
        // are split at spaces, so no option's value may hold one.
        std::vector<std::string> command = {
            BuildPath("bin/zulmar"),         "--project", folder / "project", "--data", folder / "data", "--input",
            folder.Write("play.txt", script)};
        for (const std::string_view option : Engine::Split(options, " "))
            command.emplace_back(option);
        return command;
    }

    TempFolder folder;
};

// Expects the status, the culprit's name, and exactly one newline in the errors, so that a second
// message or a stack of details fails too.
void ExpectFailure(const ProgramResult& result, int status, const std::string& culprit)
{
    EXPECT_EQ(result.status, status) << result.errors;
    EXPECT_THAT(result.errors, HasSubstr(culprit));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
}

} // namespace

TEST_F(Player, PlaysAScriptHeadlessAndSavesWhatTheScreenShows)
{
    const std::string script = "tap Press me\nwait text Pressed\nscreenshot " + folder / "shot.png" + "\nquit";
    const ProgramResult result = RunProgram(Command(script, "--headless --size 400x600 --platform windows"));
    ASSERT_EQ(result.status, 0) << result.errors;

    const Screenshot shot(folder / "shot.png");
    EXPECT_EQ(shot.Picture().Size(), Engine::Vector2(400, 600));
    // The three pixels meet at the toggle's corner. Half of 400x600 is 200x300, so with y counted
    // from the bottom (199, 299) is the last red pixel, and one step right or up is blue.
    EXPECT_THAT(shot.At(199, 299), IsColor("red", 0.3f));
    EXPECT_THAT(shot.At(200, 299), IsColor("blue"));
    EXPECT_THAT(shot.At(199, 300), IsColor("blue"));
}

TEST_F(Player, EachKindOfFailureHasItsStatusAndOneLine)
{
    ExpectFailure(RunProgram({BuildPath("bin/zulmar")}), 2, "required");
    ExpectFailure(RunProgram(Command("quit", "--package other")), 2, "--package");
    ExpectFailure(RunProgram(Command("quit", "--size 0x10")), 2, "--size");
    // The unknown command stands on the script's second line, hence "play.txt:2".
    ExpectFailure(RunProgram(Command("quit\njump", "--headless")), 2, "play.txt:2");
    ExpectFailure(RunProgram(Command("wait text Pressed", "--headless --timeout 0.1")), 3, "wait text Pressed");
    ExpectFailure(RunProgram(Command("quit", "--size 64x64"), {"SDL_VIDEODRIVER=x11", "DISPLAY="}), 1, "--headless");

    // This replaces the scene in the folder that all the runs above share, so it has to come last.
    folder.Write("project/Packaged/First.scene", R"({"objects": [{"name": 5}]})");
    ExpectFailure(RunProgram(Command("quit", "--headless")), 1, "First.scene: objects[0].name");
}

TEST_F(Player, KeepsToSixtyFramesASecondAndSleepsBetweenThem)
{
    struct Usage
    {
        double seconds = 0; // Of the processor.
        long waits = 0;     // Each sleep of any of its threads is one.
    };
    const auto used = []
    {
        // RUSAGE_CHILDREN adds up the children that have ended and been waited for, over the whole
        // test process. That is why a run is measured as the difference of two readings, the
        // second taken after RunProgram returns.
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
        return Usage{seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw};
    };
    const auto run = [&](std::string_view script)
    {
        const Usage before = used();
        const ProgramResult result = RunProgram(Command(script, "--headless"));
        EXPECT_EQ(result.status, 0) << result.errors;
        const Usage after = used();
        return Usage{after.seconds - before.seconds, after.waits - before.waits};
    };

    // Starting and ending cost the same in both.
    const Usage longer = run("wait seconds 4\nquit");
    const Usage shorter = run("wait seconds 1\nquit");
    // What remains is the cost of three seconds of waiting, and 0.5 is a sixth of one processor
    // for that time.
    EXPECT_LT(longer.seconds - shorter.seconds, 0.5);
    // 600 waits for 180 frames allow a little over three sleeps a frame. A loop that polled in
    // tiny sleeps could pass the check on processor time but not this one.
    EXPECT_LT(longer.waits - shorter.waits, 3 * 200) << "for 3 * 60 frames";
}

TEST_F(Player, ItsWindowFollowsAResizeAndTakesARealClick)
{
    const VirtualDisplay display;
    ChildProcess player(Command("wait text Pressed\nquit", "--size 200x200"), display.Environment());
    const auto shows = [&](int x, int y, std::string_view color)
    { return WaitUntil([&] { return IsColor(color).Matches(display.At(x, y)) || !player.IsRunning(); }); };
    ASSERT_TRUE(shows(310, 390, "red"));

    display.Do({"search", "--name", "Toggle", "windowmove", "0", "0", "windowsize", "800", "600"});
    ASSERT_TRUE(shows(790, 10, "blue"));
    ASSERT_TRUE(shows(10, 590, "red"));
    // The waits above also succeed when the player ends, so this tells a right picture from a dead
    // player.
    ASSERT_TRUE(player.IsRunning()) << player.Errors();

    // At 800x600 the toggle covers x below 400 and, from the top, y from 300. The click at (390,
    // 590) lies inside, shows "Pressed", and so lets the script go on to its quit.
    display.Do({"mousemove", "390", "590", "click", "1"});
    EXPECT_EQ(player.Wait(), 0) << player.Errors();
}

TEST_F(Player, ASignalToEndIsAnOrderlyQuit)
{
    ChildProcess player(Command("wait text Pressed", "--headless"));
    // The data folder is the sign that the player has got going. SIGTERM's default action would
    // end a process that does not yet handle it, without a status of 0.
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(folder / "data"); }));
    player.Signal(SIGTERM);
    EXPECT_EQ(player.Wait(), 0);
    EXPECT_THAT(player.Output(), HasSubstr("quit during"));
}
