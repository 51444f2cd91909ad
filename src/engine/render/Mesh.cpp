/*
 * Holds triangles in memory and records when they may have changed. Write access and added quads
 * go through MarkChanged, which flags this mesh and advances the render revision shared with other
 * code.
 */
#include "engine/render/Mesh.h"

#include "engine/render/RenderRevision.h"

namespace Engine
{

const Mesh& Mesh::UnitQuad()
{
    static const Mesh quad = []
    {
        const auto corner = [](float x, float y) { return Vertex{{x, y, 0}, Colors::White, {x, y}}; };
        Mesh mesh;
        mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        return mesh;
    }();
    return quad;
}

std::vector<Vertex>& Mesh::EditVertices()
{
    MarkChanged();
    return m_vertices;
}

std::vector<std::uint32_t>& Mesh::EditIndices()
{
    MarkChanged();
    return m_indices;
}

void Mesh::Clear()
{
    // EditVertices marks the mesh, which covers the indices cleared next.
    EditVertices().clear();
    m_indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // Taken before the insertion: with 4 vertices present, the new triangles are 4, 5, 6 and 6, 7,
    // 4.
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c, d});
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    MarkChanged();
}

void Mesh::MarkChanged()
{
    m_changed = true;
    RenderRevision::Advance();
}

} // namespace Engine
