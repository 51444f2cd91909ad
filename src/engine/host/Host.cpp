#include "engine/host/Host.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/host/Desktop.h"
#include "engine/host/InputScript.h"
#include "engine/host/Window.h"

#include <SDL_hints.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace Engine
{
namespace
{

std::atomic<bool> s_askedToEnd = false;

// A second signal of the same kind ends the process at once.
void EndGentlyOn(int signal)
{
    struct sigaction action = {};
    action.sa_handler = [](int) { s_askedToEnd = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(signal, &action, nullptr);
}

class FramePacer
{
public:
    explicit FramePacer(bool isFast) : m_isFast(isFast) {}

    /// A late frame is not made up for. The first second is hurried: a game starts as a chain of short waits, of which
    /// each would last a whole frame.
    void WaitForNextFrame()
    {
        using namespace std::chrono_literals;
        const Clock::time_point now = Clock::now();
        const bool isHurried = m_isFast || now - m_start < 1s;
        m_due = std::max(m_due + Clock::duration(1s) / (isHurried ? 1000 : 60), now);
        std::this_thread::sleep_until(m_due);
    }

    /// Since the last call.
    float TakeSeconds()
    {
        if (m_isFast)
            return 1.0f / 60;
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(m_last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    bool m_isFast;
    Clock::time_point m_start = Clock::now();
    Clock::time_point m_due = m_start;
    Clock::time_point m_last = m_start;
};

void RunFrames(Application& application, Window* window, InputScript* script, FramePacer pacer)
{
    for (;; pacer.WaitForNextFrame())
    {
        if (window)
            window->TakeEvents(application);
        if (s_askedToEnd)
            application.Quit();
        if (application.IsPaused() && !application.IsQuitting())
            continue;

        const float seconds = pacer.TakeSeconds();
        if (script)
            script->Advance(seconds);
        application.Step(seconds);
        if (!application.IsRunning())
            return;
    }
}

} // namespace

void RunApplication(const LaunchOptions& options, HostMode mode, InputScript* script)
{
    const bool headless = mode != HostMode::Window;
    EndGentlyOn(SIGINT);
    EndGentlyOn(SIGTERM);
    DescribeHardware(Device::Current());
    Device::Current().openUrl = [headless](const std::string& url)
    {
        Log::Info(Format("Opening {0}", url));
        if (!headless)
            OpenOnDesktop(url);
    };

    // The scene is loaded before the window opens, so that what its wake starts on other threads runs while the
    // window's driver loads.
    std::optional<Window> window;
    if (headless)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Application application(options);
    if (!headless)
    {
        window.emplace();
        window->SetTitle(application.GetManifest().title);
        application.drawFrame = {&*window, &Window::Show};
    }
    RunFrames(application, window ? &*window : nullptr, script, FramePacer(mode == HostMode::Fast));

    if (script && !script->CurrentStep().empty())
        Log::Warning(Format("The game has quit during {0}.", script->CurrentStep()));
}

} // namespace Engine
