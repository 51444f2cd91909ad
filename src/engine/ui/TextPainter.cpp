/*
 * Draws a finished layout in two steps. The constructor picks a pixel size for each glyph and gets
 * an atlas that holds them all; Paint then adds the quads, looking each glyph up by its key.
 * `m_keys` runs parallel to the layout's glyphs, so the layout must not change in between.
 */
#include "engine/ui/TextPainter.h"

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/MeshBuilder.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Larger glyphs are magnified.
constexpr int LargestGlyphPixels = 256;

/// A blank quad is about as high as a capital letter.
constexpr float BlankHeightInEms = 0.7f;

} // namespace

TextPainter::TextPainter(Font& font, const TextLayout& layout, const PixelGrid& grid) : m_layout(layout), m_grid(grid)
{
    // A text with more ink than an atlas holds gives up sharpness.
    constexpr int MostHalvings = 6;
    // Each try halves the resolution, down to 1/64, and the first atlas ends the loop. The keys of
    // that try stay in `m_keys`, as PaintGlyph needs them to find its entries.
    for (int halvings = 0; !m_atlas && halvings <= MostHalvings; ++halvings)
    {
        ChooseGlyphs(std::ldexp(grid.pixelsPerUnit, -halvings));
        m_atlas = font.AtlasWith(m_keys);
    }
}

void TextPainter::ChooseGlyphs(float pixelsPerUnit)
{
    m_keys.clear();
    for (const TextLayout::Glyph& glyph : m_layout.glyphs)
    {
        const TextStyle& style = m_layout.characters[glyph.character].style;
        // Rounds to the nearest pixel: size 24 at 1.27 pixels per unit is 30.48, hence 30.
        const int pixels = std::clamp(TruncateToInt(style.size * pixelsPerUnit + 0.5f), 1, LargestGlyphPixels);
        m_keys.push_back({glyph.id, pixels, style.bold, style.italic});
    }
}

void TextPainter::Paint(MeshBuilder& mesh, Color color, const std::function<bool(std::size_t)>& ownsBlankQuad) const
{
    if (!m_atlas)
        return;
    for (std::size_t i = 0; i < m_layout.characters.size(); ++i)
    {
        const TextLayout::Character& character = m_layout.characters[i];
        if (character.glyph >= 0)
            PaintGlyph(mesh, character.glyph, color);
        else if (ownsBlankQuad(i))
            mesh.AddQuad({character.pen.x, character.pen.y, character.advance, character.style.size * BlankHeightInEms},
                         color, {});
    }
    // The first loop painted the first glyph of each character. This one relies on the others
    // following it directly: for characters 4, 4, 5 it paints index 1 only.
    for (std::size_t i = 1; i < m_layout.glyphs.size(); ++i)
        if (m_layout.glyphs[i].character == m_layout.glyphs[i - 1].character)
            PaintGlyph(mesh, i, color);
}

void TextPainter::PaintGlyph(MeshBuilder& mesh, std::size_t index, Color color) const
{
    const TextLayout::Glyph& glyph = m_layout.glyphs[index];
    const TextLayout::Character& character = m_layout.characters[glyph.character];
    const GlyphAtlas::Entry& entry = m_atlas->Find(m_keys[index]);

    // Rounded on the screen, then led back. With 2 pixels per unit and an origin of 0.5, a pen at
    // 10.1 lands on pixel 21 and becomes 10.25.
    const Vector2 onScreen = glm::round((character.pen + glyph.offset) * m_grid.pixelsPerUnit + m_grid.origin);
    const Vector2 pen = (onScreen - m_grid.origin) / m_grid.pixelsPerUnit;

    // A size that was only rounded to whole pixels is not stretched back, which would blur it.
    const auto size = static_cast<float>(character.style.size);
    const auto pixels = static_cast<float>(m_keys[index].pixelSize);
    // Size 300 at 1 pixel per unit is capped at 256, so it is stretched by 300/256.
    const float unit =
        std::abs(size * m_grid.pixelsPerUnit - pixels) <= 0.5f ? 1 / m_grid.pixelsPerUnit : size / pixels;

    // The label's alpha still counts, so tagged text fades along with it.
    if (const std::optional<Color>& tagged = character.style.color)
        color = tagged->WithAlpha(tagged->a * color.a);
    mesh.AddQuad(Rect::FromMinMax(pen + entry.area.Min() * unit, pen + entry.area.Max() * unit), color, entry.uv);
}

} // namespace Engine
