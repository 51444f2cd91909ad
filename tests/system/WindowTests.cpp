/*
 * Starts the real program in a window on a virtual display, and ends it with a mouse click on the
 * Quit button of the offline dialog.
 */
#include "engine/io/FileSystem.h"
#include "support/Paths.h"
#include "support/VirtualDisplay.h"
#include "support/WaitUntil.h"
#include "support/shell/Deployment.h"

#include <gmock/gmock.h>

namespace Testing
{

TEST(StartupWindow, ARealClickPressesTheDialogsQuitButton)
{
    const VirtualDisplay display;
    const Deployment game;
    game.Package(1);
    game.Release(2);
    const TempFolder folder;
    const std::string shown = folder / "shown.png";
    // The last wait keeps the program running, so that the click is what ends it.
    const std::string script = folder.Write("play.txt", "wait text You are offline\nwait seconds 0.5\nscreenshot " +
                                                            shown + "\nwait text Never");
    ChildProcess player({BuildPath("bin/zulmar"), "--package", game.package, "--data", game.data, "--size", "480x270",
                         "--network", "none", "--input", script},
                        display.Environment());
    // The screenshot is the sign that the dialog is up; a program that has died ends the wait too.
    ASSERT_TRUE(WaitUntil([&] { return Engine::FileExists(shown) || !player.IsRunning(); }));
    ASSERT_TRUE(player.IsRunning()) << player.Output() << player.Errors();

    // The window is a quarter of the design size, in the middle of the display.
    display.Do({"mousemove", std::to_string(400 - 200 / 4), std::to_string(300 + 160 / 4), "click", "1"});
    EXPECT_EQ(player.Wait(), 0) << player.Errors();
}

} // namespace Testing
