#pragma once

#include "engine/base/Math.h"

#include <span>

namespace Engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch
{
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition; ///< As the device reported it, which may lie off the screen.
    Vector2 movement;    ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// Everything that is either up or down.
enum class Key
{
    Back,
    Submit,
    Space,
    Left,
    Right,
    Up,
    Down,
    MouseLeft,
    MouseRight,
    MouseMiddle
};

/// Fingers, mouse and keys as they stand in this frame. Main thread only.
///
/// The host, an input script or a test feeds it, and what is fed shows from the next frame on. A press and its
/// release never fall into one frame, however quick they were, so no tap is lost.
class Input
{
public:
    /// Oldest finger first. One that has ended is listed for that one frame.
    static std::span<const Touch> Touches();

    static Vector2 MousePosition();

    /// Wheel notches in this frame; away from the user is +y.
    static Vector2 Scroll();

    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    static bool WentUp(Key key);

    /// `phase` is Began, Moved, Ended or Canceled. What makes no sense, such as moving a lifted finger, is dropped.
    static void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void FeedMouseMove(Vector2 position);
    static void FeedScroll(Vector2 notches);
    static void FeedKey(Key key, bool down);

    /// What a person points with: finger 0 on a phone, otherwise the mouse and its left button.
    static void FeedPointer(TouchPhase phase, Vector2 position);

    /// For the frame loop: takes in what was fed.
    static void BeginFrame();

    /// For the frame loop: nothing is down, and nothing waits.
    static void Reset();
};

} // namespace Engine
