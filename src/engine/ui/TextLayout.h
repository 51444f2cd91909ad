#pragma once

#include "engine/base/Math.h"
#include "engine/ui/TextMarkup.h"

#include <cstdint>

namespace Engine
{

class Font;

enum class TextAlignment
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

constexpr std::string_view EnumNames(TextAlignment)
{
    return "UpperLeft UpperCenter UpperRight MiddleLeft MiddleCenter MiddleRight LowerLeft LowerCenter LowerRight";
}

struct TextSettings
{
    TextStyle style;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1; ///< A factor on the font's own distance between lines.
    bool readTags = true;
    bool wrap = true;      ///< Whether a line that is too wide goes on in the next.
    bool truncate = false; ///< Whether the lines that do not fit are left out. The first never is.

    bool operator==(const TextSettings&) const = default;
};

/// Whether `character` only makes room: a space of any kind, a tab or a line break.
bool IsWhiteSpace(char16_t character);

/// Where each character of a text stands in a box. Characters are UTF-16 units of the text as it was given, tags
/// and line breaks included. Nothing here depends on the screen, so a text wraps alike on every device.
struct TextLayout
{
    struct Character : StyledCharacter
    {
        Vector2 pen; ///< Its left end, on the baseline.
        float advance = 0;
        int glyph = -1; ///< Its place in `glyphs`; tags, white space and the tail of a pair have none.
    };

    struct Glyph
    {
        std::uint32_t id = 0;
        std::size_t character = 0;
        Vector2 offset; ///< From its character's pen.
    };

    struct Line
    {
        std::size_t start = 0; ///< Its first character. A line break, or the space at a wrap, ends the line before.
        float width = 0;
    };

    static TextLayout Generate(const Font& font, std::string_view text, const TextSettings& settings, const Rect& box);

    /// The visible ones: those of the lines that were left out are missing from the end.
    std::vector<Character> characters;

    /// In the order of their characters. Rarely, one character has several.
    std::vector<Glyph> glyphs;

    /// An empty text has one.
    std::vector<Line> lines;

    /// Around the lines.
    Rect bounds;
};

} // namespace Engine
