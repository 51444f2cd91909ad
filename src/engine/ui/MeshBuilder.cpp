/*
 * Collects the vertices and triangle indices of a graphic. Both lists are open to direct changes,
 * so DropBrokenTriangles checks the indices at the end instead of each step doing so.
 */
#include "engine/ui/MeshBuilder.h"

#include <algorithm>

namespace Engine
{

void MeshBuilder::Clear()
{
    vertices.clear();
    indices.clear();
}

void MeshBuilder::AddVertex(Vector3 position, Color color, Vector2 uv)
{
    vertices.push_back({position, color, uv});
}

void MeshBuilder::AddTriangle(int a, int b, int c)
{
    // A negative index becomes a huge unsigned one, which DropBrokenTriangles then removes.
    for (const int index : {a, b, c})
        indices.push_back(static_cast<std::uint32_t>(index));
}

void MeshBuilder::AddQuad(const Rect& area, Color color, const Rect& uv)
{
    const int first = VertexCount();
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)})
        AddVertex({area.Min() + area.Size() * corner, 0}, color, uv.Min() + uv.Size() * corner);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

Rect MeshBuilder::Box() const
{
    if (vertices.empty())
        return {};
    // Starts at a vertex, not at zero, so that the box does not take in the origin.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices)
        bounds.Encapsulate(vertex.position);
    return Rect::FromMinMax(bounds.min, bounds.max);
}

void MeshBuilder::DropBrokenTriangles()
{
    // Compacts in place: kept never passes i, so no index is overwritten before it is read. One or
    // two left over at the end go too.
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3)
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < vertices.size())
            for (std::size_t corner = 0; corner < 3; ++corner)
                indices[kept++] = indices[i + corner];
    indices.resize(kept);
}

} // namespace Engine
