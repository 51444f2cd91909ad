/*
 * Drags, wheel steps, scroll bars and coasting all end in MoveContent, which shifts the content's
 * anchored position. Each input first calls Measure for the view and the content in one space, and
 * Layout::Correction then tells how far a move overshoots. OnLateFrame runs after the input: it
 * drops a dead drag, coasts or samples the velocity, and reports a changed layout to the bars and
 * the listeners. The bars feed back into ScrollTo, which m_settingBars blocks while the view
 * itself is setting them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEventRouter.h"

#include <cmath>

namespace Engine
{
namespace
{

constexpr float Negligible = 0.01f;  // Units.
constexpr float RestingSpeed = 1;    // Units a second.
constexpr float SpringRate = 18;     // A second; the content is back in about a third of one.
constexpr float SpeedFollowing = 15; // A second; how fast the velocity takes on the pointer's.

/// How far content that is pulled `distance` past its end really goes: half as far at first, and never `limit`.
float Resist(float distance, float limit)
{
    // With a limit of 100, a pull of 100 gives 100 / 3 = 33 and one of 300 gives 300 / 5 = 60. A
    // limit of 0 would divide by zero, so it allows no stretch.
    return limit > 0 ? distance / (2 + std::abs(distance) / limit) : 0;
}

/// One step of a critically damped spring. Answers the new `stretch`.
float Spring(float stretch, float& speed, float seconds)
{
    // This is the exact solution for the step rather than an approximation, so a long frame can't
    // make the spring overshoot wildly or blow up.
    const float decay = std::exp(-SpringRate * seconds);
    const float drift = (speed + SpringRate * stretch) * seconds;
    speed = (speed - SpringRate * drift) * decay;
    // Snapping to 0 leaves a small speed behind. Coast clears it in the next frame, when the axis
    // is no longer stretched.
    return std::abs(speed) < RestingSpeed && std::abs(stretch) < 1 ? 0 : (stretch + drift) * decay;
}

} // namespace

ENGINE_REGISTER_TYPE(ScrollView);

Vector2 ScrollView::Layout::Correction(Vector2 shift) const
{
    // For a view from 0 to 100 and content from -50 to 150, a shift of 70 puts the content's lower
    // edge at 20. That is 20 too far up, so the correction is -20.
    const Vector2 tooFarUp = glm::max(content.Min() + shift - view.Min(), 0.0f);
    const Vector2 tooFarDown = glm::max(view.Max() - content.Max() - shift, 0.0f);
    const Vector2 correction = tooFarDown - tooFarUp;
    // Corrections below Negligible become exactly 0, so callers can compare with 0 and rounding
    // errors don't start the spring.
    return correction * glm::step(Negligible, glm::abs(correction));
}

Vector2 ScrollView::Layout::Normalized() const
{
    // Content 300 high in a view 100 high hides 200; with its lower edge 50 below the view's, the
    // position is 50 / 200 = 0.25.
    const Vector2 hidden = content.Size() - view.Size();
    const Vector2 passed = view.Min() - content.Min();
    return {hidden.x > Negligible ? passed.x / hidden.x : 0, hidden.y > Negligible ? passed.y / hidden.y : 0};
}

UiRect& ScrollView::ViewRect() const
{
    return viewport ? *viewport : *Owner().GetOrAddComponent<UiRect>();
}

Vector2 ScrollView::NormalizedPosition() const
{
    return content ? Measure().Normalized() : Vector2();
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&)
{
    velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    if (!content || !IsActiveAndEnabled())
        return;
    if (const auto point = RectUtility::ScreenToLocal(ViewRect(), event.position, event.pressCamera))
        m_drag = Drag{event.pointerId, *point, content->AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!content || !m_drag || m_drag->pointerId != event.pointerId)
        return;
    const auto point = RectUtility::ScreenToLocal(ViewRect(), event.position, event.pressCamera);
    if (!point)
        return;
    const Layout layout = Measure();
    // The move still missing, counted from the start of the drag: if the pointer has gone 30 and
    // the content 20, it is 10. Counting from the start keeps the resistance from adding up over
    // events.
    const Vector2 wanted = m_drag->contentStart + *point - m_drag->pointerStart - content->AnchoredPosition();
    // The part of the move beyond an end. It is taken out below, which leaves the content at its
    // end, and put back shortened by Resist if the view is elastic.
    const Vector2 excess = -layout.Correction(wanted);
    const Vector2 stretch(Resist(excess.x, layout.view.width), Resist(excess.y, layout.view.height));
    MoveContent((wanted - excess + (elastic ? stretch : Vector2())) * Axes());
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    if (m_drag && m_drag->pointerId == event.pointerId)
        m_drag.reset();
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    if (!content)
        return;
    // Most wheels turn one way only, and that serves a sideways view as well.
    const Vector2 steps = event.scrollDelta;
    // With `vertical` off, a wheel step of 1 in y moves the content 60 units in x at the default
    // setting.
    const Vector2 shift = (vertical ? -steps : Vector2(steps.y - steps.x, 0)) * unitsPerWheelStep;
    // The correction stops the wheel at the ends, even in an elastic view.
    MoveContent((shift + Measure().Correction(shift)) * Axes());
    velocity = {};
}

void ScrollView::DeclareFields(Fields& fields)
{
    fields.Add("content", content).Add("viewport", viewport).Add("horizontal", horizontal).Add("vertical", vertical);
    fields.Add("elastic", elastic).Add("inertia", inertia).Add("speedKeptPerSecond", speedKeptPerSecond);
    fields.Add("unitsPerWheelStep", unitsPerWheelStep);
    fields.Add("horizontalScrollbar", horizontalScrollbar).Add("verticalScrollbar", verticalScrollbar);
}

void ScrollView::OnEnabled()
{
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Add({this, &ScrollView::OnHorizontalBar});
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.Add({this, &ScrollView::OnVerticalBar});
}

void ScrollView::OnDisabled()
{
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Remove({this, &ScrollView::OnHorizontalBar});
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.Remove({this, &ScrollView::OnVerticalBar});
    // Without this, a view that is enabled again would go on with the old drag or movement.
    m_drag.reset();
    velocity = {};
}

void ScrollView::OnLateFrame()
{
    if (!content)
        return;
    // A drag that was handed over by another object may never be told of its end.
    const Ref<UiEventRouter> router = UiEventRouter::Current();
    if (m_drag && router && !router->IsPointerPressed(m_drag->pointerId))
        m_drag.reset();

    // In a drag the velocity moves towards the measured speed by seconds * SpeedFollowing, a
    // quarter at 60 frames a second, so one jerky frame has little weight. A frame of no length is
    // left out, as the speed divides by it.
    const float seconds = Time::UnscaledDeltaTime();
    if (!m_drag)
        Coast(seconds);
    else if (inertia && seconds > 0)
        velocity = Lerp(velocity, (content->AnchoredPosition() - m_lastPosition) / seconds, seconds * SpeedFollowing);
    // Recorded without a drag too, so the first frame of the next drag doesn't measure older
    // movement.
    m_lastPosition = content->AnchoredPosition();

    const Layout layout = Measure();
    // Stores the new layout and compares the previous one in a single step. m_reported starts
    // empty, so the first measurement is always reported.
    if (std::exchange(m_reported, layout) == layout)
        return;
    ShowOnBars(layout);
    onValueChanged(layout.Normalized());
}

ScrollView::Layout ScrollView::Measure() const
{
    const UiRect& view = ViewRect();
    const Bounds bounds = RectUtility::RelativeBounds(view.GetTransform(), *content);
    // Content that is smaller than the view rests where its pivot meets the same point of the view.
    const Vector2 spare = glm::max(view.LocalRect().Size() - Vector2(bounds.Size()), 0.0f);
    // Content 40 high with pivot 1 in a view of 100 has 60 to spare, all added below it. It
    // therefore counts as in place when its top meets the view's top.
    return {view.LocalRect(), Rect::FromMinMax(Vector2(bounds.min) - spare * content->Pivot(),
                                               Vector2(bounds.max) + spare * (1.0f - content->Pivot()))};
}

void ScrollView::MoveContent(Vector2 shift)
{
    if (shift != Vector2())
        content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollView::Coast(float seconds)
{
    const Layout layout = Measure();
    const Vector2 stretch = -layout.Correction();
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis)
    {
        float& speed = velocity[axis];
        if (elastic && stretch[axis] != 0)
        {
            // Spring answers the new stretch, while MoveContent needs the difference from the old
            // one.
            shift[axis] = Spring(stretch[axis], speed, seconds) - stretch[axis];
            continue;
        }
        // The power makes the slowing independent of the frame rate: at 0.1, a tenth of the speed
        // is left after one second, however many frames it took.
        speed *= std::pow(Clamp01(speedKeptPerSecond), seconds);
        if (!inertia || std::abs(speed) < RestingSpeed)
            speed = 0;
        shift[axis] = speed * seconds;
        // An elastic view may run past its end here; the spring takes over in the next frame.
        if (const float correction = layout.Correction(shift)[axis]; !elastic && correction != 0)
        {
            shift[axis] += correction;
            speed = 0;
        }
    }
    velocity *= Axes();
    MoveContent(shift * Axes());
}

void ScrollView::ScrollTo(int axis, float position)
{
    if (!content)
        return;
    const Layout layout = Measure();
    Vector2 shift;
    // With 200 units hidden, position 0.5 puts the content's lower edge 100 below the view's.
    // Axes() is not applied, so this also moves an axis that dragging can't.
    shift[axis] =
        (layout.view.Min() - layout.content.Min() - (layout.content.Size() - layout.view.Size()) * position)[axis];
    MoveContent(shift);
    velocity[axis] = 0;
}

void ScrollView::OnHorizontalBar(float value)
{
    // A change raised by ShowOnBars must not reach ScrollTo, which would set the velocity to 0 and
    // end the coasting being shown.
    if (!m_settingBars)
        ScrollTo(0, value);
}

void ScrollView::OnVerticalBar(float value)
{
    if (!m_settingBars)
        ScrollTo(1, value);
}

void ScrollView::ShowOnBars(const Layout& layout)
{
    m_settingBars = true;
    const ScopeExit done([this] { m_settingBars = false; });
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* const bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get())
        {
            const float length = layout.content.Size()[axis];
            // A view of 100 over content of 400 gives a handle of 0.25; content without length
            // fills the track.
            bar->SetSize(length > 0 ? layout.view.Size()[axis] / length : 1);
            bar->SetValue(layout.Normalized()[axis]);
        }
}

} // namespace Engine
