/*
 * Builds a disc or ring from points at equal angles round the pivot and tests pointer hits against
 * those same points. PopulateMesh stores the outlines, AddTriangles joins them, and
 * IsRaycastLocationValid reads them later, so a hit matches the mesh last made and not a field
 * changed since. A closed shape is tested as whole outlines, an arc piece by piece.
 */
#include "shell/ui/CircleImage.h"

#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectUtility.h"

#include <cmath>
#include <numbers>

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(CircleImage);

bool CircleImage::Contains(Vector2 p, const Outline& outterVertices, const Outline& innerVertices)
{
    // Both outlines share one count: within the band of a ring the sum is odd, while in the hole
    // each is crossed once, which gives 2. A disc has an empty inner outline, which adds nothing.
    int crossNumber = 0;
    RayCrossing(p, innerVertices, crossNumber);
    RayCrossing(p, outterVertices, crossNumber);
    return crossNumber % 2 == 1;
}

void CircleImage::RayCrossing(Vector2 p, const Outline& vertices, int& crossNumber)
{
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const Vector3& from = vertices[i];
        const Vector3& to = vertices[(i + 1) % vertices.size()];
        // The first test counts only one end of an edge as below, so a vertex level with `p` is
        // not counted twice where the outline runs on upwards, and a level edge is skipped before
        // the division by its height.
        if ((from.y <= p.y) != (to.y <= p.y) && p.x < from.x + (p.y - from.y) / (to.y - from.y) * (to.x - from.x))
            ++crossNumber;
    }
}

bool CircleImage::IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera)
{
    if (!GetSprite())
        return true;
    const std::optional<Vector2> local = RectUtility::ScreenToLocal(GetRect(), screenPoint, eventCamera);
    return local && (m_closed ? Contains(*local, m_outterVertices, m_innerVertices) : ArcContains(*local));
}

void CircleImage::DeclareFields(Fields& fields)
{
    Image::DeclareFields(fields);
    fields.Add("fillPercent", fillPercent).Add("fill", fill).Add("thickness", thickness).Add("segements", segements);
}

void CircleImage::PopulateMesh(MeshBuilder& mesh)
{
    // Cleared before the early return, so that an image with a sprite but nothing drawn takes no
    // pointer.
    m_innerVertices.clear();
    m_outterVertices.clear();
    m_closed = fillPercent == 1;
    const Vector2 size = GetRect().LocalRect().Size();
    if (segements <= 0 || size.x == 0 || size.y == 0 || (GetSprite() && !GetSprite()->texture))
        return;

    const Vector4 uv = GetSprite() ? GetSprite()->OuterUv() : Vector4();
    const Rect uvRect = Rect::FromMinMax({uv.x, uv.y}, {uv.z, uv.w});
    const auto add = [&](Vector3 point)
    { mesh.AddVertex(point, GetColor(), uvRect.Center() + Vector2(point) * uvRect.Size() / size); };
    if (fill)
        add({});

    constexpr int MostSegments = 10000;
    const int segments = std::min(segements, MostSegments);

    // One point more than the segments is once round; any further would only be drawn over the first.
    const int count = TruncateToInt(std::min(fillPercent * segments, segments + 1.0f));
    const float step = 2 * std::numbers::pi_v<float> / segments;
    // The distance from the left edge to the pivot: 50 for a width of 100 and a pivot of 0.5.
    const float radius = size.x * GetRect().Pivot().x;
    for (int i = 0; i < count; ++i)
    {
        const Vector3 direction(std::cos(i * step), std::sin(i * step), 0);
        if (!fill)
            add(m_innerVertices.emplace_back(direction * (radius - thickness)));
        add(m_outterVertices.emplace_back(direction * radius));
    }
    AddTriangles(mesh);
}

void CircleImage::AddTriangles(MeshBuilder& mesh) const
{
    // A disc has its centre as vertex 0 and outline point i as vertex i + 1. A ring has inner
    // point i at 2 * i and outer point i at 2 * i + 1.
    const int count = static_cast<int>(m_outterVertices.size());
    for (int i = 0; i < (m_closed ? count : count - 1); ++i)
    {
        const int next = (i + 1) % count;
        if (fill)
            mesh.AddTriangle(i + 1, 0, next + 1);
        else
        {
            mesh.AddTriangle(2 * i + 1, 2 * i, 2 * next + 1);
            mesh.AddTriangle(2 * i, 2 * next, 2 * next + 1);
        }
    }
}

// Segment by segment: closing the outlines of an arc would join their ends by chords that are not drawn.
bool CircleImage::ArcContains(Vector2 p) const
{
    // For a disc the centre stands in for the inner points, so each four-cornered piece shrinks to
    // a triangle.
    const auto inner = [this](std::size_t i) { return m_innerVertices.empty() ? Vector3() : m_innerVertices[i]; };
    for (std::size_t i = 1; i < m_outterVertices.size(); ++i)
        if (Contains(p, {inner(i - 1), m_outterVertices[i - 1], m_outterVertices[i], inner(i)}, {}))
            return true;
    return false;
}

} // namespace Zulmar
