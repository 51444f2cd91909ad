#pragma once

#include "engine/ui/Font.h"

#include <map>
#include <optional>

namespace Engine
{

class Texture;

/// A square texture of one font's glyphs, packed in rows. A glyph never moves once it is in.
class GlyphAtlas
{
public:
    static constexpr int SmallestSide = 512;
    static constexpr int LargestSide = 2048; ///< What every GLES 3 device can hold.

    /// Both reach half a pixel into the clear border, so that filtering does not cut the glyph's edge.
    struct Entry
    {
        Rect area; ///< In pixels from the pen.
        Rect uv;
    };

    explicit GlyphAtlas(int side);

    int Side() const;

    /// UV (0, 0) is clear.
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

    /// Draws the glyph unless it is there already. False when there is no room for it.
    bool Add(const Font& font, const GlyphKey& key);

    /// For a glyph that was added.
    const Entry& Find(const GlyphKey& key) const { return m_entries.at(key); }

private:
    struct Row
    {
        glm::ivec2 next;
        int height;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    std::shared_ptr<Texture> m_texture;
    std::map<GlyphKey, Entry> m_entries;
    std::vector<Row> m_rows;
};

} // namespace Engine
