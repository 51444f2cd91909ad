#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneComponent.h"

namespace Engine
{

/// Gives an object a rectangle, placed within its parent's. It stands beside the Transform and sets that one's
/// local x and y; rotation, scale and z stay the Transform's. Every change takes effect at once, all the way down.
///
/// The anchors are two points of the parent's rectangle, from (0, 0) at its bottom left to (1, 1). The size is the
/// anchors' distance plus SizeDelta, and the pivot lies AnchoredPosition from the same fraction between the anchors.
class UiRect final : public SceneComponent
{
public:
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    Vector2 SizeDelta() const { return m_sizeDelta; }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);

    /// From the lower anchor to the bottom-left corner, and from the upper one to the top-right corner.
    Vector2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    Vector2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (1.0f - m_pivot); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// Makes it this large with the anchors it has.
    void SetSize(Vector2 size);

    /// Covers the parent exactly.
    void Stretch();

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return m_rect; }

    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

    void DeclareFields(Fields& fields) override;

private:
    friend class SceneObject;
    friend class Transform;
    friend class TreeBuilder;

    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    void Layout();
    void FollowTransform();

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100};
    Rect m_rect;
};

} // namespace Engine
