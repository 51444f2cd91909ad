/*
 * Maps a pointer or arrow key to a value from 0 to 1, and that value to anchors. Pointer input
 * passes through ValueAt, which measures along the track, and both kinds end in SetValue, which
 * clamps, shows and then reports. Axis and IsReversed keep the four directions out of the rest.
 */
#include "engine/ui/TrackControl.h"

#include "engine/io/Fields.h"
#include "engine/ui/RectUtility.h"

namespace Engine
{
namespace
{

constexpr float KeyStep = 0.1f;

} // namespace

void TrackControl::SetValue(float value)
{
    // Compares with the clamped value, so dragging on past an end raises nothing.
    if (std::exchange(m_value, Clamp01(value)) == Clamp01(value))
        return;
    ShowValue();
    onValueChanged(m_value);
}

void TrackControl::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    // A handle that is taken off its middle does not jump; a press beside it brings it there.
    const bool onHandle = handle && RectUtility::ContainsScreenPoint(*handle, event.position, event.pressCamera);
    // Pressed at 0.53 with the value at 0.5, the offset is 0.03, and a drag to 0.63 gives 0.6.
    m_grabOffset = onHandle ? ValueAt(event).value_or(m_value) - m_value : 0;
    if (!onHandle)
        OnDrag(event);
}

void TrackControl::OnDrag(const PointerEvent& event)
{
    if (const std::optional<float> value = ValueAt(event); value && AcceptsInput())
        SetValue(*value - m_grabOffset);
}

void TrackControl::OnMove(Vector2 towards)
{
    // Moves across the track are left to Selectable.
    if (towards[Axis()] == 0)
        Selectable::OnMove(towards);
    else if (AcceptsInput())
        SetValue(m_value + towards[Axis()] * (IsReversed() ? -KeyStep : KeyStep));
}

void TrackControl::DeclareFields(Fields& fields)
{
    Selectable::DeclareFields(fields);
    fields.Add("value", m_value).Add("direction", direction).Add("handle", handle);
}

void TrackControl::ShowValue() const
{
    // A handle of length 0.2 at value 0.5 spans 0.4 to 0.6, and at 1 it ends exactly at the
    // track's end.
    const float start = m_value * (1 - HandleLength());
    if (handle)
        Span(*handle, start, start + HandleLength());
}

void TrackControl::Span(UiRect& part, float from, float to) const
{
    Vector2 min{0};
    Vector2 max{1};
    // Mirrored, the stretch 0.1 to 0.3 becomes 0.7 to 0.9, so the ends swap to keep min below max.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

void TrackControl::OnEnabled()
{
    Selectable::OnEnabled();
    // The field can hold a value that never went through SetValue.
    m_value = Clamp01(m_value);
    ShowValue();
}

int TrackControl::Axis() const
{
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

bool TrackControl::IsReversed() const
{
    return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
}

// Not held to 0..1.
std::optional<float> TrackControl::ValueAt(const PointerEvent& event) const
{
    const Ref<UiRect> part = MovingPart();
    const Ref<UiRect> track = part && part->Owner().Parent() ? part->Owner().Parent()->GetRect() : nullptr;
    if (!track)
        return std::nullopt;
    const std::optional<Vector2> point = RectUtility::ScreenToLocal(*track, event.position, event.pressCamera);
    // The handle's middle covers only this part of the track. With a track of 200 and a length of
    // 0.2 it is 160, so a point 40 right of the centre means 0.75. A handle that fills the track
    // leaves nothing to measure.
    const float travel = track->LocalRect().Size()[Axis()] * (1 - HandleLength());
    if (!point || travel <= 0)
        return std::nullopt;
    const float fromMiddle = (*point - track->LocalRect().Center())[Axis()] / travel;
    return 0.5f + (IsReversed() ? -fromMiddle : fromMiddle);
}

} // namespace Engine
