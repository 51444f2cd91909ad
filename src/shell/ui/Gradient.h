#pragma once

#include "engine/ui/MeshEffect.h"

namespace Zulmar
{

/// Colours a graphic's vertices from one colour to another across its whole mesh, in place of their own colours.
/// A changed field shows when the mesh is next made.
class Gradient : public Engine::MeshEffect
{
public:
    /// Where `topColor` lies: at the top, at the right, or in the top-right corner.
    enum class Direction
    {
        Vertical,
        Horiozntal,
        Diagonal
    };

    /// A mesh without extent in the direction becomes `bottomColor`.
    void ModifyMesh(Engine::MeshBuilder& mesh) override;
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Color topColor = Engine::Colors::White;
    Engine::Color bottomColor = Engine::Colors::Black;
    Direction direction = Direction::Vertical;
};

constexpr std::string_view EnumNames(Gradient::Direction)
{
    return "Vertical Horiozntal Diagonal";
}

} // namespace Zulmar
