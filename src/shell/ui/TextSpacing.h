#pragma once

#include "engine/ui/MeshEffect.h"
#include "engine/ui/Text.h"

namespace Zulmar
{

/// Letter spacing for the label on its object. Each line spreads from the side it is aligned to; only line breaks
/// start a line, wrapping does not. It must come before an outline among the object's components.
class TextSpacing : public Engine::MeshEffect, public Engine::CountsCharacterQuads
{
public:
    enum class HorizontalAligmentType
    {
        Left,
        Center,
        Right
    };

    void ModifyMesh(Engine::MeshBuilder& mesh) override;
    void DeclareFields(Engine::Fields& fields) override;

    /// The extra distance between neighbours. A change shows when the label's mesh is next made.
    float Spacing = 1;
};

} // namespace Zulmar
