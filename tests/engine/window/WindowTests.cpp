// A program of its own, because a process has only one window, and must open it before anything is drawn.

#include "engine/base/Device.h"
#include "engine/base/Strings.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace Engine;

namespace
{

// Notes as words what the host passes on. Pause and focus arrive as calls, while input has to be
// polled in each frame.
struct HostNotes : SceneComponent
{
    void OnApplicationPause(bool paused) override { notes.emplace_back(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { notes.emplace_back(focused ? "focused" : "unfocused"); }

    void OnFrame() override
    {
        if (Input::WentDown(Key::Back))
            notes.emplace_back("back");
        if (Input::Scroll().y > 0)
            notes.emplace_back("wheel");
        // Only the start and the cancelling of a touch are noted; moves and ordinary ends are left
        // out.
        for (const Touch& touch : Input::Touches())
            if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Canceled)
                notes.emplace_back(touch.phase == TouchPhase::Began ? "touched" : "canceled");
    }

    std::vector<std::string> notes;
};

using RealWindow = Testing::EngineTest;

} // namespace

TEST_F(RealWindow, PassesOnKeysFocusMinimisingAndItsShape)
{
    const Testing::VirtualDisplay display;
    // The variables must be set before the window is constructed, or it would not open on the
    // virtual display. Each setting is NAME=value, and the value must not contain a second equals
    // sign.
    for (const std::string& setting : display.Environment())
    {
        const std::vector<std::string_view> parts = Split(setting, "=");
        setenv(std::string(parts[0]).c_str(), std::string(parts[1]).c_str(), 1);
    }
    Device::Current().screenWidth = 400;
    Device::Current().screenHeight = 300;
    Window window;
    window.SetTitle("Probe");
    // The search goes by title, so the title is set first. Trim removes the line end from the
    // printed id.
    const std::string id(Trim(display.Do({"search", "--sync", "--name", "Probe"})));

    const Ref<HostNotes> heard = Add<HostNotes>();
    // Takes the window's events before testing the condition, and steps the app until it holds. It
    // clears no notes, so an earlier one counts too.
    const auto happens = [&](const std::function<bool()>& condition)
    {
        return StepUntil(
            [&]
            {
                window.TakeEvents(*app);
                return condition();
            });
    };
    // Clears the notes first, so that only what this command causes can satisfy the wait. The
    // event comes through the window system and may need several frames.
    const auto leadsTo = [&](std::vector<std::string> command, std::string_view note)
    {
        heard->notes.clear();
        display.Do(std::move(command));
        return happens([&] { return std::ranges::count(heard->notes, note) > 0; });
    };

    display.Do({"windowfocus", "--sync", id});
    ASSERT_TRUE(leadsTo({"key", "Escape"}, "back"));
    // Button 4 is the wheel turned up in X11.
    ASSERT_TRUE(leadsTo({"mousemove", "400", "300", "click", "4"}, "wheel"));

    // The release of a button that is held meanwhile never reaches a hidden window.
    ASSERT_TRUE(leadsTo({"mousedown", "1"}, "touched"));
    ASSERT_TRUE(leadsTo({"windowunmap", id, "mouseup", "1"}, "paused"));
    // The wait above ends at "paused", and the loss of focus may come before or after that.
    ASSERT_TRUE(happens([&] { return std::ranges::count(heard->notes, "unfocused") > 0; }));
    // Gives OnFrame time to see the cancelled touch.
    Step(2);
    EXPECT_THAT(heard->notes, testing::Contains("canceled"));
    ASSERT_TRUE(leadsTo({"windowmap", "--sync", id}, "resumed"));
    ASSERT_TRUE(leadsTo({"windowfocus", id}, "focused"));
    // Twice, because the window library takes the button for held until it has seen a release.
    ASSERT_TRUE(leadsTo({"click", "--repeat", "2", "1"}, "touched"));

    display.Do({"windowsize", id, "200", "500"});
    // 200 by 500 is taller than wide, hence portrait.
    ASSERT_TRUE(happens([] { return Device::Current().screenHeight == 500; }));
    EXPECT_EQ(Device::Current().orientation, ScreenOrientation::Portrait);
}
