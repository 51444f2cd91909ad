#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Selectable.h"

#include <optional>

namespace Engine
{

/// Where the value 0 lies, and where 1.
enum class TrackDirection
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom
};

constexpr std::string_view EnumNames(TrackDirection)
{
    return "LeftToRight RightToLeft BottomToTop TopToBottom";
}

/// What sliders and scroll bars share: a value from 0 to 1 that is dragged along a track, or stepped by the arrow
/// keys. The track of a moving part is its parent's rectangle, and the control owns that part's anchors.
class TrackControl : public Selectable, public DragHandler
{
public:
    float Value() const { return m_value; }

    /// Held to 0..1. A change raises onValueChanged.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnMove(Vector2 towards) override;

    void DeclareFields(Fields& fields) override;

    TrackDirection direction = TrackDirection::LeftToRight;
    Ref<UiRect> handle;
    Signal<void(float)> onValueChanged;

protected:
    /// The share of the track that the handle's anchors span.
    virtual float HandleLength() const { return 0; }
    virtual void ShowValue() const;

    /// The part whose track the pointer is measured along.
    virtual Ref<UiRect> MovingPart() const { return handle; }

    /// Anchors `part` to this stretch of its track, counted in the control's direction.
    void Span(UiRect& part, float from, float to) const;

    void OnEnabled() override;

private:
    int Axis() const;
    bool IsReversed() const;
    std::optional<float> ValueAt(const PointerEvent& event) const;

    float m_value = 0;
    float m_grabOffset = 0;
};

} // namespace Engine
