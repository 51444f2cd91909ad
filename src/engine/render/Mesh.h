#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{

struct GpuMesh;

struct Vertex
{
    Vector3 position;
    Color color;
    Vector2 uv;

    bool operator==(const Vertex&) const = default;
};

/// Triangles, seen from both sides. They stay on the GPU while unchanged, and changing them reuses the memory.
class Mesh
{
public:
    Mesh() = default;
    Mesh(Mesh&&) noexcept = default;
    Mesh& operator=(Mesh&&) noexcept = default;

    /// From (0, 0) to (1, 1), in position and in UV; white.
    static const Mesh& UnitQuad();

    const std::vector<Vertex>& Vertices() const { return m_vertices; }

    /// Three for each triangle. A mesh with an index beyond its vertices is logged and not drawn.
    const std::vector<std::uint32_t>& Indices() const { return m_indices; }

    /// For writing. Ask again for each change: the asking is what marks the mesh as changed.
    std::vector<Vertex>& EditVertices();
    std::vector<std::uint32_t>& EditIndices();

    void Clear();

    /// The corners in order round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

private:
    friend struct GpuMesh;

    void MarkChanged();

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    mutable std::shared_ptr<GpuMesh> m_gpu;
    mutable bool m_changed = true;
};

} // namespace Engine
