#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

#include <functional>

namespace Engine
{

class MeshBuilder;

/// The screen's pixels as a label's own space meets them.
struct PixelGrid
{
    float pixelsPerUnit = 1;
    Vector2 origin; ///< Where the label's origin lies on the screen.
};

/// Turns a layout into quads whose glyphs are drawn for the pixels they will cover, and lie squarely on them.
class TextPainter
{
public:
    /// Readies the glyphs. `layout` must outlive the painter.
    TextPainter(Font& font, const TextLayout& layout, const PixelGrid& grid);

    /// What the quads' UVs lead into. Empty, with nothing painted, when the glyphs fit no atlas at any resolution.
    const std::shared_ptr<const GlyphAtlas>& Atlas() const { return m_atlas; }

    /// One quad for each character with a glyph, and a clear one for each other that `ownsBlankQuad`. The further
    /// glyphs of a character that has several come last.
    void Paint(MeshBuilder& mesh, Color color, const std::function<bool(std::size_t)>& ownsBlankQuad) const;

private:
    void ChooseGlyphs(float pixelsPerUnit);
    void PaintGlyph(MeshBuilder& mesh, std::size_t index, Color color) const;

    const TextLayout& m_layout;
    PixelGrid m_grid;
    std::vector<GlyphKey> m_keys; // One for each of the layout's glyphs.
    std::shared_ptr<const GlyphAtlas> m_atlas;
};

} // namespace Engine
