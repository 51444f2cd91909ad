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

    /// The run of one line, with its line break, in a mesh's index list. That holds six entries for each character.
    struct Line
    {
        static constexpr int PerCharacter = 6;

        Line(int start, int length)
            : StartVertexIndex(start), EndVertexIndex(start + PerCharacter * length - 1),
              VertexCount(PerCharacter * length)
        {
        }

        const int StartVertexIndex;
        const int EndVertexIndex;
        const int VertexCount;
    };

    void ModifyMesh(Engine::MeshBuilder& mesh) override;
    void DeclareFields(Engine::Fields& fields) override;

    /// The extra distance between neighbours. A change shows when the label's mesh is next made.
    float Spacing = 1;
};

} // namespace Zulmar
