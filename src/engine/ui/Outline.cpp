/*
 * Adds four tinted copies of the mesh behind the original. The original vertices stay in front of
 * the list, so their indices remain valid, while their triangles move to the end and are drawn
 * last, over the copies.
 */
#include "engine/ui/Outline.h"

#include "engine/io/Fields.h"

namespace Engine
{

ENGINE_REGISTER_TYPE(Outline);

void Outline::SetEffectColor(Color color)
{
    if (std::exchange(m_color, color) != color)
        MarkGraphicDirty();
}

void Outline::SetDistance(Vector2 distance)
{
    if (std::exchange(m_distance, distance) != distance)
        MarkGraphicDirty();
}

void Outline::ModifyMesh(MeshBuilder& mesh)
{
    const std::size_t count = mesh.vertices.size();
    const std::vector<std::uint32_t> front = std::exchange(mesh.indices, {});
    mesh.vertices.reserve(count * 5);
    mesh.indices.reserve(front.size() * 5);
    for (const Vector2& side : {Vector2(1, 1), Vector2(1, -1), Vector2(-1, 1), Vector2(-1, -1)})
    {
        // Comes before this copy's vertices are added, while the size is still the copy's first
        // index. With 4 vertices, index 2 becomes 6 in the first copy and 10 in the second.
        for (const std::uint32_t index : front)
            mesh.indices.push_back(index + mesh.vertices.size());
        for (std::size_t i = 0; i < count; ++i)
        {
            // Only the first count vertices are read, so a copy is not copied again.
            const Vertex original = mesh.vertices[i];
            mesh.AddVertex(original.position + Vector3(side * m_distance, 0),
                           m_color.WithAlpha(m_color.a * original.color.a), original.uv);
        }
    }
    mesh.indices.insert(mesh.indices.end(), front.begin(), front.end());
}

void Outline::DeclareFields(Fields& fields)
{
    fields.Add("color", m_color).Add("distance", m_distance);
}

} // namespace Engine
