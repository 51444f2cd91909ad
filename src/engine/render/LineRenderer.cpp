/*
 * Turns a row of points into a ribbon mesh that faces the camera it is given. Each point yields
 * two vertices in world space, set apart at right angles to the line of sight, and two triangles
 * join each pair to the next. The result is compared with what the mesh already holds, so an
 * unmoved line seen from an unmoved camera does not mark the mesh as changed.
 */
#include "engine/render/LineRenderer.h"

#include "engine/io/Fields.h"
#include "engine/render/Camera.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(LineRenderer);

void LineRenderer::DeclareFields(Fields& fields)
{
    Renderer::DeclareFields(fields);
    fields.Add("points", points).Add("pointsInWorld", pointsInWorld).Add("width", width);
    fields.Add("startColor", startColor).Add("endColor", endColor);
}

void LineRenderer::Describe(DrawCall& call, const Camera& camera)
{
    if (points.size() < 2)
        return;
    // The vertices come out in world space, so the object's transform is taken out of the call;
    // left there, it would apply twice.
    const Matrix4 toWorld = std::exchange(call.transform, Matrix4());
    const auto pointAt = [&](std::size_t i) { return pointsInWorld ? points[i] : TransformPoint(toWorld, points[i]); };
    const Transform& eye = camera.GetTransform();
    const std::size_t last = points.size() - 1;

    // Rounding may leave the end of a computed ring a hair off its start.
    const bool closed = last > 2 && glm::distance(points[0], points[last]) < glm::distance(points[0], points[1]) / 100;

    m_edges.clear();
    for (std::size_t i = 0; i <= last; ++i)
    {
        // In a ring of five points, last is 4: the final pass reuses point 0, with point 3 before
        // it and point 1 after, so both ends get the same corner.
        const std::size_t here = closed ? i % last : i;
        const std::size_t previous = here > 0 ? here - 1 : (closed ? last - 1 : 0);
        const Vector3 point = pointAt(here);
        const Vector3 sight = camera.orthographic ? eye.Forward() : point - eye.Position();
        const Vector3 before = Normalized(glm::cross(sight, point - pointAt(previous)));
        const Vector3 after = Normalized(glm::cross(sight, pointAt(std::min(here + 1, last)) - point));

        // A corner is wider than the line, up to a limit that keeps a hairpin from shooting out.
        const Vector3 across = Normalized(before + after);
        // Going straight on divides half the width by 1, a right angle by 0.71. The floor of 0.5
        // stops the corner at twice the half width.
        const Vector3 side = across * (width / 2 / std::max({glm::dot(across, before), glm::dot(across, after), 0.5f}));
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const Color color = Lerp(startColor, endColor, along);
        m_edges.insert(m_edges.end(), {{point - side, color, {along, 0}}, {point + side, color, {along, 1}}});
    }

    call.mesh = &m_mesh;
    // The indices depend only on the number of points, so equal vertices mean equal indices too.
    if (m_edges == m_mesh.Vertices())
        return;
    m_mesh.Clear();
    m_mesh.EditVertices() = m_edges;
    std::vector<std::uint32_t>& indices = m_mesh.EditIndices();
    for (std::uint32_t i = 0; i < last * 2; i += 2)
        indices.insert(indices.end(), {i, i + 1, i + 3, i + 3, i + 2, i});
}

} // namespace Engine
