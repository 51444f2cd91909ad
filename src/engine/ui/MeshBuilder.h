#pragma once

#include "engine/render/Mesh.h"

namespace Engine
{

/// A graphic's triangles while they are being made, in the graphic's own space. Either winding is drawn.
class MeshBuilder
{
public:
    void Clear();

    int VertexCount() const { return static_cast<int>(vertices.size()); }
    void AddVertex(Vector3 position, Color color, Vector2 uv = {});
    void AddTriangle(int a, int b, int c);

    /// Four vertices (top-left, top-right, bottom-right, bottom-left) and the triangles 0 1 2 and 2 3 0. The corners
    /// of `area` take the same corners of `uv`.
    void AddQuad(const Rect& area, Color color, const Rect& uv = {0, 0, 1, 1});

    /// The box around the vertices' x and y.
    Rect Box() const;

    /// Removes the triangles that name a missing vertex. A graphic does so before it is drawn.
    void DropBrokenTriangles();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace Engine
