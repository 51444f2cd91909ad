/*
 * Opens an SDL window with an OpenGL ES context and translates SDL's events into calls on Input,
 * Device and Application. TakeEvents empties the queue and passes each event to the helper for its
 * kind, which converts positions from SDL's top-left origin to one at the bottom left. Those
 * conversions rely on the screen size in Device, which FollowSize keeps equal to the drawable
 * area. Show presents a picture only when the Screen has drawn one, and window events invalidate
 * it to force that.
 */
#include "engine/host/Window.h"

#include "engine/base/Device.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/host/Application.h"
#include "engine/host/Desktop.h"

#include <SDL.h>

#include <algorithm>

namespace Engine
{
namespace
{

// Several codes may share one Key, such as Return and the keypad's Enter.
constexpr std::pair<SDL_Keycode, Key> KeyboardKeys[] = {
    {SDLK_ESCAPE, Key::Back},     {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Submit},
    {SDLK_KP_ENTER, Key::Submit}, {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},           {SDLK_DOWN, Key::Down},    {SDLK_SPACE, Key::Space}};

[[noreturn]] void ThrowNoWindow(std::string_view reason)
{
    // The message is built first because `reason` may point into SDL's own error buffer, which
    // shutting down could change. The subsystem is ended here because the destructor does not run
    // when the constructor throws.
    const std::string message = Format("Cannot open a window: {0}. Use --headless to run without one.", reason);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error(message);
}

// The centre of the pixel that the system counts from the top left.
Vector2 FromWindowPoint(int x, int y)
{
    // On a screen 1920 high, row 0 becomes y 1919.5 and row 1919 becomes 0.5.
    return Vector2(x, Device::Current().screenHeight - 1 - y) + 0.5f;
}

void TakeMouseButton(const SDL_MouseButtonEvent& event)
{
    const bool down = event.state == SDL_PRESSED;
    // SDL numbers the buttons left, middle, right and then the side ones, so the second test lets
    // through just middle and right. Where the device is a phone these are dropped, since a finger
    // has no such buttons.
    if (event.button == SDL_BUTTON_LEFT)
        Input::FeedPointer(down ? TouchPhase::Began : TouchPhase::Ended, FromWindowPoint(event.x, event.y));
    else if (event.button <= SDL_BUTTON_RIGHT && !Device::Current().IsPhone())
        Input::FeedKey(event.button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::MouseMiddle, down);
}

void TakeKeyboardKey(const SDL_KeyboardEvent& event)
{
    // A held key sends repeats; dropping them leaves one press for each release.
    for (const auto& [code, key] : KeyboardKeys)
        if (code == event.keysym.sym && !event.repeat)
            Input::FeedKey(key, event.state == SDL_PRESSED);
}

} // namespace

Window::Window()
{
    // Touches arrive as finger events already; with mouse events made from them as well, each
    // would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // An OpenGL ES context on X11 is to come from EGL rather than GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("DISPLAY") ? "wayland" : "x11");
    // The hints above must be set by now, since the video driver is chosen and started here.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowNoWindow(SDL_GetError());

    // SDL picks the window's pixel format from these attributes, so they have to precede
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Device::Current().screenWidth,
                                Device::Current().screenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // Creating the context also makes it current on this thread, which is why its handle need not
    // be kept.
    if (!m_window || !SDL_GL_CreateContext(m_window))
        ThrowNoWindow(SDL_GetError());

    // The loop keeps its own pace, whatever the monitor's is.
    SDL_GL_SetSwapInterval(0);
    // The system may grant another size than the one asked for.
    FollowSize();
}

// The context and its driver stay loaded: the process is about to end, and unloading them only takes time.
Window::~Window()
{
    SDL_HideWindow(m_window);
}

void Window::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(m_window, title.c_str());
}

void Window::TakeEvents(Application& application)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        switch (event.type)
        {
        case SDL_QUIT:
            application.Quit();
            break;
        case SDL_WINDOWEVENT:
            TakeWindowEvent(event, application);
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held.
            Input::FeedPointer(TouchPhase::Moved, FromWindowPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TakeMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            Input::FeedScroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            TakeFinger(event, TouchPhase::Began);
            break;
        case SDL_FINGERMOTION:
            TakeFinger(event, TouchPhase::Moved);
            break;
        case SDL_FINGERUP:
            TakeFinger(event, TouchPhase::Ended);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TakeKeyboardKey(event.key);
            break;
        default:
            break;
        }
    }
}

void Window::Show()
{
    // The buffers are swapped only after a new picture was drawn: after a swap the back buffer's
    // content is undefined, so swapping again could show anything.
    if (m_screen.Refresh())
        SDL_GL_SwapWindow(m_window);
}

void Window::TakeWindowEvent(const SDL_Event& event, Application& application)
{
    const Uint8 what = event.window.event;
    if (what == SDL_WINDOWEVENT_SIZE_CHANGED)
        FollowSize();
    else if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST)
        application.SetFocused(what == SDL_WINDOWEVENT_FOCUS_GAINED);
    else if (what == SDL_WINDOWEVENT_MINIMIZED)
        application.SetPaused(true);
    else if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED)
        application.SetPaused(false);
    // Done for every window event, also those without a branch above such as an exposed window,
    // because the system may have lost what was shown.
    m_screen.Invalidate();
}

// Maps the system's finger ids, which can be any number, to small indices. If fingers 7001 and
// 7002 hold 0 and 1 and the first lifts, a new finger gets 0 while 7002 keeps 1.
void Window::TakeFinger(const SDL_Event& event, TouchPhase phase)
{
    const std::optional<std::int64_t> name = event.tfinger.fingerId;
    // A new finger looks for the first free slot, any other event for the slot that holds its id.
    // When neither is found, a slot is added at the end; slots are never removed, as that would
    // shift the indices of fingers still down.
    auto finger = std::ranges::find(m_fingers, phase == TouchPhase::Began ? std::nullopt : name);
    if (finger == m_fingers.end())
        finger = m_fingers.emplace(finger);
    *finger = phase == TouchPhase::Ended ? std::nullopt : name;

    const Vector2 size(Device::Current().screenWidth, Device::Current().screenHeight);
    // SDL gives fingers as fractions from the top left: (0.5, 0.25) on 1080 by 1920 becomes (540,
    // 1440).
    Input::FeedTouch(static_cast<int>(finger - m_fingers.begin()), phase,
                     Vector2(event.tfinger.x, 1 - event.tfinger.y) * size);
}

void Window::FollowSize()
{
    int width = 0;
    int height = 0;
    // Asks for the size in pixels, which can differ from the window's size in the system's own
    // units.
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    ResizeScreen(Device::Current(), width, height);
}

} // namespace Engine
