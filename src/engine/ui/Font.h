#pragma once

#include "engine/base/Math.h"
#include "engine/io/Asset.h"

#include <cstdint>

namespace Engine
{

class GlyphAtlas;

/// One glyph of a shaped text. Distances are for a font size of 1.
struct ShapedGlyph
{
    std::uint32_t id = 0;
    std::size_t character = 0; ///< Where its character stands in the text.
    float advance = 0;
    Vector2 offset;
};

/// Everything that decides what a glyph's picture looks like.
struct GlyphKey
{
    std::uint32_t id = 0;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap
{
    glm::ivec2 corner; ///< From the pen to the bottom-left pixel.
    glm::ivec2 size;
    std::vector<std::uint8_t> coverage; ///< Bottom row first.
};

/// A ".ttf" or ".otf" file, or the first face of a ".ttc". Bold and italic are derived from that one face.
/// It may be loaded on any thread; use it on the main one.
class Font final : public Asset
{
public:
    /// How much wider a bold glyph is, for a font size of 1.
    static constexpr float BoldGrowth = 1.0f / 28;

    /// Throws FormatError for what is no scalable font.
    explicit Font(Bytes file);
    ~Font() override;

    /// The packaged "Fonts/Main.ttc". Empty when that cannot be loaded, which is logged once a run.
    static std::shared_ptr<Font> Default();

    /// Above the baseline, below it and between lines, for a font size of 1. None is negative.
    float Ascent() const { return m_ascent; }
    float Descent() const { return m_descent; }
    float LineGap() const { return m_lineGap; }

    /// Left to right, with kerning but without ligatures, so that effects can move each letter by itself.
    /// A character that the font lacks gets glyph 0, the font's own placeholder.
    std::vector<ShapedGlyph> Shape(std::u16string_view text) const;

    /// Empty for a glyph without ink, and for a damaged one.
    GlyphBitmap Rasterize(const GlyphKey& key) const;

    /// An atlas that holds all of `glyphs`, or nothing when none can. A full atlas is not rearranged but succeeded
    /// by a larger one, and lives on while something draws from it: so no mesh ever goes stale.
    std::shared_ptr<const GlyphAtlas> AtlasWith(std::span<const GlyphKey> glyphs);

private:
    struct Face;

    std::unique_ptr<Face> m_face;
    float m_ascent = 0;
    float m_descent = 0;
    float m_lineGap = 0;
    std::shared_ptr<GlyphAtlas> m_atlas;
};

} // namespace Engine
