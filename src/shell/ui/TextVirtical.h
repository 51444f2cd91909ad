#pragma once

#include "engine/ui/Text.h"

namespace Zulmar
{

/// A label whose lines stand as columns: the first at the right, each read from the top. Its pivot must be its centre.
class TextVirtical : public Engine::Text, public Engine::CountsCharacterQuads
{
public:
    /// Moves the characters of the label's ordinary mesh into their columns.
    void VirticalText(Engine::MeshBuilder& vertexHelper);

    /// Centres character `i` in row `charYPos` of column `charXPos`.
    void modifyText(Engine::MeshBuilder& vertexHelper, int i, int charYPos, int charXPos) const;

    void DeclareFields(Engine::Fields& fields) override;

    /// A change shows when the mesh is next made.
    bool IsVirtical = true;

protected:
    void PopulateMesh(Engine::MeshBuilder& mesh) override;

private:
    float lineSpace = 1;
    float textSpace = 1;
    float xOffset = 0;
    float yOffset = 0;
};

} // namespace Zulmar
