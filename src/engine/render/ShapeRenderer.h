#pragma once

#include "engine/render/Renderer.h"

namespace Engine
{

/// Each fits a cube of size 1 around the origin. The quad lies in the x-y plane, the cylinder stands along y.
enum class Shape
{
    Box,
    Quad,
    Sphere,
    Cylinder
};

constexpr std::string_view EnumNames(Shape)
{
    return "Box Quad Sphere Cylinder";
}

/// A plain solid. There is no lighting: its sides are shaded once, so that its form can be made out.
class ShapeRenderer final : public Renderer
{
public:
    void DeclareFields(Fields& fields) override;

    Shape shape = Shape::Box;
    Color color;

private:
    void Describe(DrawCall& call, const Camera& camera) override;
    const Material& DefaultMaterial() const override;
};

} // namespace Engine
