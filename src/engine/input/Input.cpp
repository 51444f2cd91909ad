/*
 * Queues input events as they are fed and applies them when a frame begins, so what the getters
 * answer changes in BeginFrame and Reset alone. BeginFrame offers the queued events in turn to the
 * overloads of InputState::Take. One that would cover up a change of this frame is refused, and
 * stays queued with those behind it for the next frame.
 */
#include "engine/input/Input.h"

#include "engine/base/Device.h"

#include <algorithm>
#include <bitset>
#include <variant>
#include <vector>

namespace Engine
{
namespace
{

struct MouseMove
{
    Vector2 position;
};

struct WheelTurn
{
    Vector2 notches;
};

struct KeyChange
{
    Key key;
    bool down;
};

bool IsLifted(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

Vector2 OnScreen(Vector2 position)
{
    const Device& device = Device::Current();
    return glm::clamp(position, Vector2(0), Vector2(device.screenWidth, device.screenHeight));
}

// Each Take answers false for an event that would hide an earlier one of this frame, and so must wait.
struct InputState
{
    bool Take(const Touch& fed)
    {
        const auto touch = std::ranges::find(touches, fed.fingerId, &Touch::fingerId);
        if (touch == touches.end())
        {
            // Other phases of an unknown finger are dropped, yet answered with true, so that they
            // do not hold up the queue.
            if (fed.phase == TouchPhase::Began)
                touches.push_back(fed);
            return true;
        }
        // Began, Moved and Ended fed together show as Began in one frame, and as Ended with the
        // whole movement in the next.
        if (touch->phase == TouchPhase::Began || IsLifted(touch->phase))
            return false;
        if (fed.phase == TouchPhase::Began)
            return true;
        // Positions are clamped by now, so a finger that slides straight out past an edge keeps
        // its phase and just gets a new raw position.
        if (IsLifted(fed.phase) || fed.position != touch->position)
            touch->phase = fed.phase;
        touch->movement += fed.position - touch->position;
        touch->position = fed.position;
        touch->rawPosition = fed.rawPosition;
        return true;
    }

    bool Take(const MouseMove& move)
    {
        // The pointer stays put once a button has changed, so that the click is seen at the place
        // where it happened.
        if (Changed(Key::MouseLeft) || Changed(Key::MouseRight) || Changed(Key::MouseMiddle))
            return false;
        mouse = move.position;
        return true;
    }

    bool Take(const WheelTurn& turn)
    {
        scroll += turn.notches;
        return true;
    }

    bool Take(const KeyChange& change)
    {
        // Down and up fed together give one frame with WentDown and a later one with WentUp. A
        // repeated press of a key held since an earlier frame is taken and changes nothing.
        if (Changed(change.key))
            return false;
        held[static_cast<int>(change.key)] = change.down;
        return true;
    }

    bool Changed(Key key) const { return (held ^ heldBefore)[static_cast<int>(key)]; }

    std::vector<std::variant<Touch, MouseMove, WheelTurn, KeyChange>> waiting;
    std::vector<Touch> touches;
    Vector2 mouse;
    Vector2 scroll;
    std::bitset<32> held;
    std::bitset<32> heldBefore;
};

InputState s_input;

} // namespace

std::span<const Touch> Input::Touches()
{
    return s_input.touches;
}

Vector2 Input::MousePosition()
{
    return s_input.mouse;
}

Vector2 Input::Scroll()
{
    return s_input.scroll;
}

bool Input::IsHeld(Key key)
{
    return s_input.held[static_cast<int>(key)];
}

bool Input::WentDown(Key key)
{
    return s_input.Changed(key) && IsHeld(key);
}

bool Input::WentUp(Key key)
{
    return s_input.Changed(key) && !IsHeld(key);
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    s_input.waiting.emplace_back(Touch{fingerId, OnScreen(position), position, {}, phase});
}

void Input::FeedMouseMove(Vector2 position)
{
    s_input.waiting.emplace_back(MouseMove{position});
}

void Input::FeedScroll(Vector2 notches)
{
    s_input.waiting.emplace_back(WheelTurn{notches});
}

void Input::FeedKey(Key key, bool down)
{
    s_input.waiting.emplace_back(KeyChange{key, down});
}

void Input::FeedPointer(TouchPhase phase, Vector2 position)
{
    if (Device::Current().IsPhone())
    {
        FeedTouch(0, phase, position);
        return;
    }
    // The move goes first: queued after the button's change, it would have to wait a frame, and
    // the click would show at the old position.
    FeedMouseMove(position);
    if (phase == TouchPhase::Began || IsLifted(phase))
        FeedKey(Key::MouseLeft, phase == TouchPhase::Began);
}

void Input::BeginFrame()
{
    // Lifted fingers have had their frame. They go before the queue is read, so that the same
    // finger can begin again in this frame.
    std::erase_if(s_input.touches, [](const Touch& touch) { return IsLifted(touch.phase); });
    for (Touch& touch : s_input.touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.movement = {};
    }
    // Must come before the queue is read, since Changed finds this frame's presses and releases by
    // comparing with this copy.
    s_input.heldBefore = s_input.held;
    s_input.scroll = {};

    // The order holds: once one event has to wait, so do all after it.
    auto next = s_input.waiting.begin();
    while (next != s_input.waiting.end() && std::visit([](const auto& event) { return s_input.Take(event); }, *next))
        ++next;
    s_input.waiting.erase(s_input.waiting.begin(), next);
}

void Input::Reset()
{
    s_input = {};
}

} // namespace Engine
