#pragma once

#include "engine/render/Renderer.h"

namespace Engine
{

/// A ribbon through some points, turned toward the camera. Its texture runs once along it. One that ends where it
/// began is joined there like any other corner.
class LineRenderer final : public Renderer
{
public:
    void DeclareFields(Fields& fields) override;

    std::vector<Vector3> points;

    /// Otherwise they are in the object's own space.
    bool pointsInWorld = true;

    float width = 0.1f; ///< In world units.
    Color startColor;
    Color endColor;

private:
    void Describe(DrawCall& call, const Camera& camera) override;

    Mesh m_mesh;
    std::vector<Vertex> m_edges; // Two for each point.
};

} // namespace Engine
