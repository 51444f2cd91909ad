/*
 * Turns a horizontally laid out label into columns. The base class first builds its ordinary mesh;
 * VirticalText then walks the lines of the layout and modifyText moves each character's quad, with
 * the line number as the column and the place in the line as the row. The spacing and offsets are
 * worked out anew on each pass, before modifyText reads them.
 */
#include "shell/ui/TextVirtical.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(TextVirtical);

void TextVirtical::PopulateMesh(MeshBuilder& mesh)
{
    Text::PopulateMesh(mesh);
    if (IsVirtical && IsActiveAndEnabled())
        VirticalText(mesh);
}

void TextVirtical::VirticalText(MeshBuilder& vertexHelper)
{
    const int halfSize = FontSize() / 2;
    lineSpace = textSpace = static_cast<float>(FontSize()) * Settings().lineSpacing;
    // Half a character in from the right edge, measured from the centre. A width of 100 and a font
    // size of 20 give 40; with a line spacing of 1 the columns then stand at 40, 20 and 0.
    xOffset = GetRect().LocalRect().width * 0.5f - static_cast<float>(halfSize);
    yOffset = GetRect().LocalRect().height * 0.5f - static_cast<float>(halfSize);

    const TextLayout& layout = Layout();
    for (std::size_t line = 0; line < layout.lines.size(); ++line)
    {
        const bool isLast = line + 1 == layout.lines.size();
        const std::size_t start = layout.lines[line].start;
        std::size_t end = isLast ? layout.characters.size() : layout.lines[line + 1].start;
        // The blank that ends a line stays behind. Chinese wraps without one, and keeps its last character.
        if (!isLast && layout.characters[end - 1].glyph < 0)
            --end;
        for (std::size_t i = start; i < end; ++i)
            modifyText(vertexHelper, static_cast<int>(i), static_cast<int>(i - start), static_cast<int>(line));
    }
}

void TextVirtical::modifyText(MeshBuilder& vertexHelper, int i, int charYPos, int charXPos) const
{
    // The layout can list more characters than the mesh has quads; those are skipped.
    if (i < 0 || i >= vertexHelper.VertexCount() / 4)
        return;
    const std::span<Vertex> quad = std::span(vertexHelper.vertices).subspan(4 * i, 4);
    const Vector3 goal(xOffset - charXPos * lineSpace, yOffset - charYPos * textSpace, 0);
    // Opposite corners average to the quad's centre. Moving all four corners by one shift keeps
    // the glyph's size and leaves it upright.
    const Vector3 shift = goal - (quad[0].position + quad[2].position) / 2.0f;
    for (Vertex& vertex : quad)
        vertex.position += shift;
}

void TextVirtical::DeclareFields(Fields& fields)
{
    Text::DeclareFields(fields);
    fields.Add("IsVirtical", IsVirtical);
}

} // namespace Zulmar
