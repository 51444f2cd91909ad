#pragma once

#include "engine/ui/MeshEffect.h"

namespace Engine
{

/// Edges a graphic with four copies of itself in one colour, shifted diagonally and drawn behind it.
/// The copies fade with the graphic.
class Outline : public MeshEffect
{
public:
    Color EffectColor() const { return m_color; }
    void SetEffectColor(Color color);

    /// How far the copies are shifted.
    Vector2 Distance() const { return m_distance; }
    void SetDistance(Vector2 distance);

    void ModifyMesh(MeshBuilder& mesh) override;
    void DeclareFields(Fields& fields) override;

private:
    Color m_color = Colors::Black;
    Vector2 m_distance{1};
};

} // namespace Engine
