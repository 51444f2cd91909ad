/*
 * Rasterizes glyphs on demand and packs them into rows of one alpha texture. Add gets the bitmap
 * from the font and a place from Reserve, copies the pixels in and records where the glyph lies.
 * Places are handed out once and not taken back, so a refused glyph leaves the others as they
 * were.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine
{

GlyphAtlas::GlyphAtlas(int side) : m_texture(std::make_shared<Texture>(side, side, PixelFormat::Alpha)) {}

int GlyphAtlas::Side() const
{
    return m_texture->Width();
}

bool GlyphAtlas::Add(const Font& font, const GlyphKey& key)
{
    if (m_entries.contains(key))
        return true;
    const GlyphBitmap bitmap = font.Rasterize(key);
    if (bitmap.coverage.empty())
    {
        // The empty entry lets Find succeed for a glyph without ink, and keeps it from being
        // rasterized again.
        m_entries[key] = {};
        return true;
    }
    const std::optional<glm::ivec2> place = Reserve(bitmap.size);
    if (!place)
        return false;

    const std::span<std::uint8_t> rows = m_texture->EditRows(place->y, bitmap.size.y);
    for (int y = 0; y < bitmap.size.y; ++y)
        std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x, &rows[y * Side() + place->x]);

    const auto bordered = [&](Vector2 corner, float unit)
    { return Rect::FromMinMax((corner - 0.5f) * unit, (corner + Vector2(bitmap.size) + 0.5f) * unit); };
    m_entries[key] = {bordered(bitmap.corner, 1), bordered(*place, 1.0f / Side())};
    return true;
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size)
{
    // Heights go in steps, so that glyphs of about one size share their rows.
    constexpr int Border = 1;
    constexpr int HeightStep = 8;
    const int width = size.x + Border;
    // Rounds up to a multiple of 8: a glyph 12 pixels high needs 13 with its border and gets 16.
    const int height = (size.y + Border + HeightStep - 1) / HeightStep * HeightStep;

    auto row = std::ranges::find_if(m_rows, [&](const Row& each)
                                    { return each.height == height && each.next.x + width <= Side(); });
    if (row == m_rows.end())
    {
        // Rows are only appended, so the last one is the topmost and a new one starts where it
        // ends.
        const int y = m_rows.empty() ? Border : m_rows.back().next.y + m_rows.back().height;
        if (y + height > Side() || Border + width > Side())
            return std::nullopt;
        row = m_rows.insert(row, {{Border, y}, height});
    }
    glm::ivec2 place = row->next;
    row->next.x += width;
    return place;
}

} // namespace Engine
