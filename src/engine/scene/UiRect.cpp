/*
 * Turns anchors, pivot, anchored position and size delta into a local position for the transform
 * and a rectangle around its origin. The setters store their values and end in Layout, which works
 * from the parent's rect and passes a changed rect on to running components and child rects.
 * FollowTransform goes the other way, when the transform was moved directly.
 */
#include "engine/scene/UiRect.h"

#include "engine/io/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(UiRect);

void UiRect::SetAnchors(Vector2 min, Vector2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
    Layout();
}

void UiRect::SetPivot(Vector2 pivot)
{
    m_pivot = pivot;
    Layout();
}

void UiRect::SetAnchoredPosition(Vector2 position)
{
    m_anchoredPosition = position;
    Layout();
}

void UiRect::SetSizeDelta(Vector2 size)
{
    m_sizeDelta = size;
    Layout();
}

void UiRect::SetOffsets(Vector2 min, Vector2 max)
{
    // With a pivot of 0.5, offsets (10, 20) and (110, 70) give a size delta of (100, 50) and an
    // anchored position of (60, 45).
    m_sizeDelta = max - min;
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void UiRect::SetSize(Vector2 size)
{
    // The anchors already supply part of the size: in a parent 800 wide, anchors from 0 to 0.5
    // give 400, so a width of 500 leaves a delta of 100.
    SetSizeDelta(size - ParentRect().Size() * (m_anchorMax - m_anchorMin));
}

void UiRect::Stretch()
{
    m_anchoredPosition = m_sizeDelta = {};
    SetAnchors({0, 0}, {1, 1});
}

std::array<Vector3, 4> UiRect::WorldCorners() const
{
    const Vector2 min = m_rect.Min();
    const Vector2 max = m_rect.Max();
    const auto corner = [this](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

void UiRect::DeclareFields(Fields& fields)
{
    fields.Add("anchorMin", m_anchorMin).Add("anchorMax", m_anchorMax).Add("pivot", m_pivot);
    fields.Add("position", m_anchoredPosition).Add("size", m_sizeDelta);
}

Rect UiRect::ParentRect() const
{
    const SceneObject* const parent = Owner().m_parent;
    return parent && parent->m_rect ? parent->m_rect->m_rect : Rect();
}

Vector2 UiRect::AnchorPoint() const
{
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: with a parent from -400 to 400, anchors 0.25
    // and 0.75 and a pivot of 0.5, x is 0.
    return parent.Min() + parent.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void UiRect::Layout()
{
    Transform& transform = GetTransform();
    transform.MoveTo({AnchorPoint() + m_anchoredPosition, transform.LocalPosition().z});

    const Vector2 size = ParentRect().Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    const Rect rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    // After a mere move the children need no new layout: they depend on this rect, which is
    // relative to the pivot, and MoveTo has already made their matrices stale.
    if (std::exchange(m_rect, rect) == rect)
        return;
    for (const auto& component : Owner().Components())
        if (component->m_running)
            component->OnRectChanged();
    for (const auto& child : Owner().Children())
        if (child->m_rect)
            child->m_rect->Layout();
}

void UiRect::FollowTransform()
{
    // Solves the placement in Layout for the anchored position, so that the next Layout arrives at
    // the same spot.
    m_anchoredPosition = Vector2(GetTransform().LocalPosition()) - AnchorPoint();
}

} // namespace Engine
