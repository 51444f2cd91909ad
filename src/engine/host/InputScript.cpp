/*
 * Turns a text script into a list of closures and plays them into Input, Device and Application.
 * The constructor sends each line through ParseStep, so a malformed line fails before anything is
 * played. Advance then calls the current closure until it answers true and goes on to the next
 * within the same call. The closures keep their own progress in mutable captures, so a script runs
 * through once and has no way back to an earlier step.
 */
#include "engine/host/InputScript.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventRouter.h"

#include <algorithm>

namespace Engine
{
namespace
{

using StepWork = InputScript::Work;

// A quarter of a second, or longer where a hand could not cover the distance in that time.
int GestureFrames(float pixels)
{
    // At 40 pixels a frame, 1200 pixels take 30 frames. Anything under 640 gets the minimum of 15,
    // and 600 caps the longest. The distance may be negative, as in a closing pinch, hence the
    // abs.
    return std::clamp(TruncateToInt(std::abs(pixels) / 40), 15, 600);
}

// Presses, moves for `frames`, and releases; it is done once a frame has seen the release.
StepWork Gesture(int frames, std::function<void(TouchPhase phase, float progress)> feed)
{
    // The frame count lives in the closure, so each gesture serves once. With `frames` 15 it takes
    // 18 calls: one Began, fifteen Moved, one Ended and one that feeds nothing.
    return [frames, feed = std::move(feed), frame = 0](float) mutable
    {
        // With `frames` 0 the Moved branch is never reached, so nothing is divided by zero: the
        // calls are Began, Ended and the empty one.
        if (frame == 0)
            feed(TouchPhase::Began, 0);
        else if (frame <= frames)
            feed(TouchPhase::Moved, static_cast<float>(frame) / static_cast<float>(frames));
        else if (frame == frames + 1)
            feed(TouchPhase::Ended, 1);
        // The extra call keeps the release apart from the next step, whose own Began may be fed in
        // the very call that ends this one.
        return ++frame > frames + 2;
    };
}

// The straight distance sets the pace: from (0, 0) to (600, 800) is 1000 pixels, so 25 frames of
// movement.
StepWork DragStep(Vector2 from, Vector2 to)
{
    return Gesture(GestureFrames(glm::distance(from, to)),
                   [=](TouchPhase phase, float progress) { Input::FeedPointer(phase, Lerp(from, to, progress)); });
}

// `from` and `to` are the gaps between two fingers in pixels, not positions; a growing gap spreads
// them.
StepWork PinchStep(float from, float to)
{
    return Gesture(GestureFrames(to - from),
                   [=](TouchPhase phase, float progress)
                   {
                       // The screen's size is read on each call, so the fingers stay centred if it
                       // changes midway. On a screen 800 wide, a gap of 200 puts them at x 300 and
                       // 500, both at half the height.
                       const Vector2 screen(Device::Current().screenWidth, Device::Current().screenHeight);
                       const Vector2 gap(Lerp(from, to, progress), 0);
                       Input::FeedTouch(0, phase, (screen - gap) / 2.0f);
                       Input::FeedTouch(1, phase, (screen + gap) / 2.0f);
                   });
}

// The middle of `text` on the screen, when a pointer there would reach its label or the control that it belongs to.
std::optional<Vector2> FindTapPoint(std::string_view text)
{
    const Ref<Text> label = Text::FindShown(text);
    if (!label || !UiEventRouter::Current())
        return std::nullopt;
    const Vector2 point = label->ScreenPosition();
    // The label being shown is not enough, since something else may lie on top of it. Where the
    // label has a click handler, the object hit must lead to that same handler; otherwise the
    // label's owner must be below the object hit. In any other case there is no point yet, and the
    // tap goes on waiting.
    const Ref<SceneObject> hit = UiEventRouter::TopmostAt(point).object;
    const Ref<SceneObject> control = FindHandler<ClickHandler>(&label->Owner());
    const bool reaches = hit && (control ? control == FindHandler<ClickHandler>(hit) : label->Owner().IsBelow(*hit));
    return reaches ? std::optional(point) : std::nullopt;
}

// Works in two stages: it looks for the label on every call, and once a point is found it hands
// over to a Gesture.
StepWork TapStep(std::string text)
{
    return [text = std::move(text), press = StepWork()](float seconds) mutable
    {
        // The point is looked up only while there is no press, then kept. Press and release
        // therefore land on the same spot, even if the label moves or vanishes in between.
        if (const std::optional<Vector2> point = press ? std::nullopt : FindTapPoint(text))
            press = Gesture(0, [point](TouchPhase phase, float) { Input::FeedPointer(phase, *point); });
        return press && press(seconds);
    };
}

// Does something, and lets one frame pass so that the game sees it.
StepWork OnceStep(std::function<void()> action)
{
    return [action = std::move(action), done = false](float) mutable
    {
        // The first call acts and answers false, the second only answers true. If the action
        // throws, `done` stays false and the step is not passed.
        if (!done)
            action();
        return std::exchange(done, true);
    };
}

// Takes `words` off the front of `line` when they stand there with something after them.
bool TakeWords(std::string_view& line, std::string_view words)
{
    // The space keeps "tapped" from passing for "tap". As the line comes in trimmed, a bare "tap"
    // fails here too and ends as an unknown step.
    if (!line.starts_with(words) || !line.substr(words.size()).starts_with(' '))
        return false;
    line = Trim(line.substr(words.size()));
    return true;
}

// Fills the first `count` components, so `count` may be at most 4.
Vector4 ParseNumbers(std::string_view text, int count)
{
    std::vector<std::string_view> words = Split(text, " ");
    // Runs of spaces leave empty words, which must not count as numbers.
    std::erase(words, "");
    Vector4 numbers;
    for (int i = 0; i < count; ++i)
    {
        // The number of words is compared before any is indexed, so both too few and too many are
        // refused.
        const std::optional<float> number = std::ssize(words) == count ? ParseFloat(words[i]) : std::nullopt;
        if (!number || !std::isfinite(*number))
            throw FormatError(count == 1 ? "expected a number" : Format("expected {0} numbers", count));
        numbers[i] = *number;
    }
    return numbers;
}

// "Zulmar.ProcedureLogin" also answers to "ProcedureLogin".
bool NamesProcedure(std::string_view name, std::string_view fullName)
{
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0: the whole name is then
    // compared.
    return name == fullName || name == fullName.substr(fullName.rfind('.') + 1);
}

// Arguments are parsed here and captured by value, because `line` is only a view into the script's
// text. The conditions themselves are tested when the step is played.
StepWork ParseStep(std::string_view line, const InputScript::ProcedureName& currentProcedure)
{
    if (TakeWords(line, "wait procedure"))
        return [name = std::string(line), currentProcedure](float) { return NamesProcedure(name, currentProcedure()); };
    if (TakeWords(line, "wait text"))
        return [text = std::string(line)](float) { return static_cast<bool>(Text::FindShown(text)); };
    if (TakeWords(line, "wait seconds"))
        return [wanted = ParseNumbers(line, 1).x](float seconds) { return seconds >= wanted; };
    if (TakeWords(line, "tap"))
        return TapStep(std::string(line));
    if (TakeWords(line, "drag"))
    {
        const Vector4 ends = ParseNumbers(line, 4);
        return DragStep({ends[0], ends[1]}, {ends[2], ends[3]});
    }
    if (TakeWords(line, "pinch"))
    {
        const Vector4 gaps = ParseNumbers(line, 2);
        return PinchStep(gaps[0], gaps[1]);
    }
    // Zero frames of movement leave only Began and Ended, which become one key down and one key
    // up.
    if (line == "key back")
        return Gesture(0, [](TouchPhase phase, float) { Input::FeedKey(Key::Back, phase == TouchPhase::Began); });
    if (TakeWords(line, "network"))
    {
        const std::optional<NetworkReachability> reachability = ParseReachability(line);
        if (!reachability)
            throw FormatError("expected wifi, carrier or none");
        return OnceStep([reachability] { Device::Current().reachability = *reachability; });
    }
    if (TakeWords(line, "screenshot"))
        return OnceStep([file = std::string(line)] { WriteFile(file, EncodePng(*Screen::Capture())); });
    if (line == "quit")
        return [](float)
        {
            Application::Current().Quit();
            return true;
        };
    throw FormatError("there is no such step");
}

} // namespace

std::optional<NetworkReachability> ParseReachability(std::string_view name)
{
    if (name == "wifi")
        return NetworkReachability::LocalArea;
    if (name == "carrier")
        return NetworkReachability::CarrierData;
    if (name == "none")
        return NetworkReachability::NotReachable;
    return std::nullopt;
}

// `number` also counts blank lines and those starting with '#', so that it matches the line in the
// file.
InputScript::InputScript(std::string_view text, const std::string& name, float timeoutSeconds,
                         ProcedureName currentProcedure)
    : m_timeoutSeconds(timeoutSeconds)
{
    int number = 0;
    for (const std::string_view rawLine : Split(StripByteOrderMark(text), "\n"))
    {
        ++number;
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::string description = Format("{0}:{1}: '{2}'", name, number, line);
        try
        {
            m_steps.push_back({description, ParseStep(line, currentProcedure)});
        }
        catch (const FormatError& error)
        {
            throw FormatError(Format("{0}: {1}.", description, error.what()));
        }
    }
}

void InputScript::Advance(float realSeconds)
{
    m_stepSeconds += realSeconds;
    // A finished step starts the next at 0 seconds in the same call, so several waits that already
    // hold pass in one frame. Time left over from the finished step is dropped.
    while (m_next < m_steps.size() && m_steps[m_next].work(m_stepSeconds))
    {
        ++m_next;
        m_stepSeconds = 0;
    }
    // Tested after the work has had its chance, so a step that succeeds late does not fail. A
    // "wait seconds" beyond the limit is cut short by it as well.
    if (m_next < m_steps.size() && m_stepSeconds > m_timeoutSeconds)
        throw ScriptTimeout(Format("{0} is still waiting after {1} seconds.", CurrentStep(), m_timeoutSeconds));
}

// The view points into the script's own step, so it must not outlive the script.
std::string_view InputScript::CurrentStep() const
{
    return m_next < m_steps.size() ? m_steps[m_next].description : std::string_view();
}

} // namespace Engine
