#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

#include <optional>

namespace Engine
{

class Scrollbar;

/// Moves a content rectangle behind a viewport: by dragging, by the wheel and by its scroll bars. Put a UiMask on the
/// viewport to hide the rest. It coasts and springs back in real time, and reports in the frame's late step.
class ScrollView : public SceneComponent, public DragHandler, public ScrollHandler
{
public:
    /// `viewport`, or without one the view's own rectangle.
    UiRect& ViewRect() const;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right; beyond the ends it leaves that range. Along
    /// an axis where the content fits, it is 0.
    Vector2 NormalizedPosition() const;

    /// Also stops the movement.
    void SetNormalizedPosition(Vector2 position);

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void DeclareFields(Fields& fields) override;

    Ref<UiRect> content; ///< A child of the viewport.
    Ref<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;

    /// Whether the content can be pulled past its ends, and springs back. Otherwise it stops there.
    bool elastic = true;
    bool inertia = true;
    float speedKeptPerSecond = 0.1f;
    float unitsPerWheelStep = 60;

    /// Of the content, in units a second.
    Vector2 velocity;

    /// Set them before the view is enabled.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    /// Raised with the normalized position when the content has moved, or it or the viewport has another size.
    Signal<void(Vector2)> onValueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Layout
    {
        Rect view;
        Rect content; // In the view's space, and grown to be at least as large.

        /// The move that brings the content back between its ends after a move by `shift`.
        Vector2 Correction(Vector2 shift = {}) const;
        Vector2 Normalized() const;
        bool operator==(const Layout&) const = default;
    };

    struct Drag
    {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
    };

    void OnLateFrame() override;
    Layout Measure() const;
    Vector2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    void MoveContent(Vector2 shift);
    void Coast(float seconds);
    void ScrollTo(int axis, float position);
    void OnHorizontalBar(float value);
    void OnVerticalBar(float value);
    void ShowOnBars(const Layout& layout);

    std::optional<Drag> m_drag;
    Vector2 m_lastPosition;
    std::optional<Layout> m_reported;
    bool m_settingBars = false;
};

} // namespace Engine
