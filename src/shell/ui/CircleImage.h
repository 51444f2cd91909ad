#pragma once

#include "engine/ui/Image.h"

namespace Zulmar
{

/// An image drawn as a disc or a ring, whole or in part. With a sprite, only what is drawn takes the pointer.
/// After changing a field, call MarkVerticesDirty.
class CircleImage : public Engine::Image
{
public:
    using Outline = std::vector<Engine::Vector3>;

    /// Whether `p` lies inside just one of two closed outlines.
    static bool Contains(Engine::Vector2 p, const Outline& outterVertices, const Outline& innerVertices);

    /// Counts on by the edges of a closed outline that lie to the right of `p`.
    static void RayCrossing(Engine::Vector2 p, const Outline& vertices, int& crossNumber);

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, Engine::Ref<Engine::Camera> eventCamera) override;
    void DeclareFields(Engine::Fields& fields) override;

    float fillPercent = 1; ///< From 0 to 1, counter-clockwise from the right.
    bool fill = true;      ///< Otherwise a ring.
    float thickness = 5;   ///< Of the ring.
    int segements = 20;    ///< Of the whole circle. At most 10000 are drawn.

protected:
    void PopulateMesh(Engine::MeshBuilder& mesh) override;

private:
    void AddTriangles(Engine::MeshBuilder& mesh) const;
    bool ArcContains(Engine::Vector2 p) const;

    // As last drawn.
    Outline m_innerVertices;
    Outline m_outterVertices;
    bool m_closed = false;
};

} // namespace Zulmar
