#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

struct SDL_Window;
union SDL_Event;

namespace Engine
{

class Application;

/// The desktop window that stands in for the phone's screen. Where the platform is a phone the mouse is a finger;
/// Escape is the back key, and minimising pauses. Make it before anything is drawn, and only one in a process.
class Window
{
public:
    /// As large as the device's screen. Throws an Error when there is no display, or no OpenGL ES 3 on it.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetTitle(const std::string& title);

    /// Hands what has happened to Input, Device and `application`.
    void TakeEvents(Application& application);

    /// Shows the scene as it is now. An unchanged picture is not drawn again.
    void Show();

private:
    void TakeWindowEvent(const SDL_Event& event, Application& application);
    void TakeFinger(const SDL_Event& event, TouchPhase phase);
    void FollowSize();

    SDL_Window* m_window = nullptr;
    Screen m_screen;

    /// By finger id: the system's name for that finger while it is down.
    std::vector<std::optional<std::int64_t>> m_fingers;
};

} // namespace Engine
