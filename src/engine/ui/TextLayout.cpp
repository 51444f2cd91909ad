/*
 * Turns a text into placed characters, glyphs and lines within a box. The Typesetter reads the
 * text once into two parallel views: every UTF-16 unit with its style in the layout, and the plain
 * text without tags, which is what gets shaped and broken. Run then goes through fixed stages,
 * each needing the one before: shaping gives advances, breaking sums them into lines, stacking
 * sets pens from the top, and aligning moves them into the box. Sizes and advances are in the
 * label's units, and the font's measures are in ems.
 */
#include "engine/ui/TextLayout.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/ui/Font.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <limits>

namespace Engine
{
namespace
{

constexpr float TabWidthInEms = 1;

/// Lets a text fit a box of exactly its own size, whatever the sums lose.
constexpr float FitTolerance = 0.01f;

// One breaker serves all texts, since FindBreaks gives it a new text each time. If opening throws,
// the static stays uninitialized and the next call tries again.
UBreakIterator* LineBreaker()
{
    static const icu::LocalUBreakIteratorPointer s_breaker = []
    {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* const breaker = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status))
            throw Error(std::string("The rules for line breaks cannot be loaded: ") + u_errorName(status));
        return icu::LocalUBreakIteratorPointer(breaker);
    }();
    return s_breaker.getAlias();
}

/// Works on the plain text, which is the given one without its tags; `m_sources` leads back.
class Typesetter
{
public:
    Typesetter(const Font& font, std::string_view text, const TextSettings& settings, const Rect& box)
        : m_font(font), m_settings(settings), m_box(box)
    {
        // The clamped size is also the base that ReadMarkup starts from and the height of a line
        // without characters, so it is set before the text is read.
        m_settings.style.size = std::clamp(settings.style.size, 1, TextStyle::LargestSize);
        ReadCharacters(ToUtf16(text));
    }

    // Good for one call, as the layout is moved out at the end.
    TextLayout Run()
    {
        for (std::size_t start = 0, end = 0; start < m_plain.size(); start = end)
        {
            end = EndOfRun(start);
            ShapeRun(start, end);
        }
        BreakLines();
        Align(StackLines());
        return std::move(m_layout);
    }

private:
    // Takes an index into the plain text, not into the given one. With "<b>a", plain index 0 leads
    // to character 3.
    TextLayout::Character& At(std::size_t plain) { return m_layout.characters[m_sources[plain]]; }

    void ReadCharacters(std::u16string_view text)
    {
        const std::vector<StyledCharacter> styled = m_settings.readTags
                                                        ? ReadMarkup(text, m_settings.style)
                                                        : std::vector(text.size(), StyledCharacter{m_settings.style});
        m_layout.characters.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            // Tags are kept here but not in `m_plain`, so indexes into the layout match the given
            // text.
            m_layout.characters.push_back({styled[i]});
            if (styled[i].isTag)
                continue;
            m_plain += text[i];
            m_sources.push_back(i);
        }
    }

    // Only size and italics end a run. Bold and colour do not, so "a<b>b</b>" is shaped as a whole
    // and ShapeRun adds the growth of bold for each glyph.
    std::size_t EndOfRun(std::size_t start)
    {
        const TextStyle& style = At(start).style;
        std::size_t end = start + 1;
        while (end < m_plain.size() && At(end).style.size == style.size && At(end).style.italic == style.italic)
            ++end;
        return end;
    }

    void ShapeRun(std::size_t start, std::size_t end)
    {
        for (const ShapedGlyph& glyph : m_font.Shape(std::u16string_view(m_plain).substr(start, end - start)))
        {
            // Shaping counts characters from the start of the run.
            const std::size_t plain = start + glyph.character;
            TextLayout::Character& character = At(plain);
            const auto size = static_cast<float>(character.style.size);
            if (u_charType(m_plain[plain]) == U_CONTROL_CHAR)
            {
                // Set rather than added, and without a glyph: a tab at size 24 is 24 wide, a line
                // break 0.
                character.advance = m_plain[plain] == u'\t' ? TabWidthInEms * size : 0;
                continue;
            }
            if (!IsWhiteSpace(m_plain[plain]))
            {
                // The character keeps its first glyph only. Later ones are found by their
                // `character`, and are shifted by the advance gathered so far: after a first glyph
                // of 0.5 em at size 20, the second starts 10 further right.
                if (character.glyph < 0)
                    character.glyph = static_cast<int>(m_layout.glyphs.size());
                m_layout.glyphs.push_back(
                    {glyph.id, m_sources[plain], glyph.offset * size + Vector2(character.advance, 0)});
            }
            // A glyph without an advance, such as an accent, must not widen its character when
            // bold.
            character.advance +=
                (glyph.advance + (character.style.bold && glyph.advance > 0 ? Font::BoldGrowth : 0)) * size;
        }
    }

    /// For each place in the plain text, whether a line may begin there.
    std::vector<bool> FindBreaks() const
    {
        // One more than the characters, because the end of the text is reported as a boundary too.
        std::vector<bool> breaks(m_plain.size() + 1);
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* const breaker = LineBreaker();
        ubrk_setText(breaker, m_plain.data(), static_cast<std::int32_t>(m_plain.size()), &status);
        for (std::int32_t place = ubrk_next(breaker); place != UBRK_DONE; place = ubrk_next(breaker))
            breaks[place] = true;
        return breaks;
    }

    /// White space that may stick out of the box at a wrap: all but the kinds that forbid a break.
    bool Hangs(std::size_t plain) const { return u_isWhitespace(m_plain[plain]); }

    /// Where the line that begins at `start` is followed by the next, or nothing when it is the last.
    std::optional<std::size_t> NextLineStart(std::size_t start)
    {
        // Without wrapping no width is too much, so only line breaks end a line.
        const float room = m_settings.wrap ? m_box.width + FitTolerance : std::numeric_limits<float>::infinity();
        float width = 0;
        for (std::size_t i = start; i < m_plain.size(); ++i)
        {
            // The line break belongs to the line it ends, so the next one starts behind it.
            if (m_plain[i] == u'\n')
                return i + 1;
            width += At(i).advance;
            // What takes no room of its own, such as an accent, stays with the character before.
            if (width <= room || i == start || Hangs(i) || At(i).advance == 0)
                continue;
            if (m_breaks.empty())
                m_breaks = FindBreaks();
            // Goes back to the last allowed place. With ten units a character and a box of 60,
            // "aaaa bbbb" overflows at index 6 and breaks at 5.
            for (std::size_t place = i; place > start; --place)
                if (m_breaks[place])
                    return place;
            // A word wider than the box is cut where it overflows. As the first character never
            // counts as overflowing, each line takes at least one and the loop in BreakLines ends.
            return i;
        }
        return std::nullopt;
    }

    void BreakLines()
    {
        // Starts at 0 even for an empty text, which so gets its one line. A text that ends in a
        // line break gets an empty last line.
        for (std::optional<std::size_t> start = 0; start;)
        {
            const std::optional<std::size_t> next = NextLineStart(*start);
            std::size_t end = next.value_or(m_plain.size());
            // White space is left out of the width at a wrap only. Before a line break or at the
            // end of the text it counts, and so shifts a centred line.
            if (next && m_plain[end - 1] != u'\n')
                while (end > *start && Hangs(end - 1))
                    --end;

            // Starts right behind the last character of the line before, so that tags between the
            // two fall to this line. It also works when the line is empty and `m_sources` has no
            // entry for its start.
            TextLayout::Line line{*start == 0 ? 0 : m_sources[*start - 1] + 1};
            for (std::size_t i = *start; i < end; ++i)
                line.width += At(i).advance;
            m_layout.lines.push_back(line);
            start = next;
        }
    }

    // Each line reaches to the start of the next, tags included. The span is void once
    // `m_layout.characters` is resized.
    std::span<TextLayout::Character> CharactersOf(std::size_t line)
    {
        const std::size_t start = m_layout.lines[line].start;
        const bool isLast = line + 1 == m_layout.lines.size();
        const std::size_t end = isLast ? m_layout.characters.size() : m_layout.lines[line + 1].start;
        return std::span(m_layout.characters).subspan(start, end - start);
    }

    float LargestSizeOn(std::size_t line)
    {
        int size = 0;
        for (const TextLayout::Character& character : CharactersOf(line))
            if (!character.isTag)
                size = std::max(size, character.style.size);
        return static_cast<float>(size > 0 ? size : m_settings.style.size);
    }

    /// Sets the pens as if the block's top-left corner were the origin, and answers its height.
    float StackLines()
    {
        float baseline = 0;
        float height = 0;
        float sizeAbove = 0;
        for (std::size_t line = 0; line < m_layout.lines.size(); ++line)
        {
            const float size = LargestSizeOn(line);
            // The descent and gap of the line above plus the ascent of this one. With 0.8, 0.2 and
            // 0.1 em for ascent, descent and gap, two lines of size 10 have baselines at 8 and 19.
            // The first has nothing above it, and its step is not scaled by the spacing.
            const float step = sizeAbove * (m_font.Descent() + m_font.LineGap()) + size * m_font.Ascent();
            baseline += line == 0 ? step : step * m_settings.lineSpacing;
            const float bottom = baseline + size * m_font.Descent();
            if (m_settings.truncate && line > 0 && bottom > m_box.height + FitTolerance)
            {
                DropLinesFrom(line);
                break;
            }
            float x = 0;
            for (TextLayout::Character& character : CharactersOf(line))
            {
                // The y axis points up, so lower lines have smaller values.
                character.pen = {x, -baseline};
                x += character.advance;
            }
            // With a small line spacing, a later line can end above an earlier one.
            height = std::max(height, bottom);
            sizeAbove = size;
        }
        return height;
    }

    // Only the tail goes, so the indexes of the characters that stay hold. `m_sources` keeps
    // entries for the dropped ones, so At must not be used for them afterwards.
    void DropLinesFrom(std::size_t line)
    {
        const std::size_t visible = m_layout.lines[line].start;
        m_layout.lines.resize(line);
        m_layout.characters.resize(visible);
        std::erase_if(m_layout.glyphs, [&](const TextLayout::Glyph& glyph) { return glyph.character >= visible; });
    }

    void Align(float height)
    {
        // Relies on the order of TextAlignment: the quotient is the row and the remainder the
        // column. LowerCenter is 7, hence row 2 and column 1, so a line of 60 in a box of 100
        // starts 20 from the left.
        const std::div_t cell = std::div(static_cast<int>(m_settings.alignment), 3);
        const auto leftOf = [&](float width) { return m_box.x + (m_box.width - width) * cell.rem / 2; };
        const float top = m_box.Max().y - (m_box.height - height) * cell.quot / 2;

        float widest = 0;
        for (std::size_t line = 0; line < m_layout.lines.size(); ++line)
        {
            const float width = m_layout.lines[line].width;
            widest = std::max(widest, width);
            for (TextLayout::Character& character : CharactersOf(line))
                character.pen += Vector2(leftOf(width), top);
        }
        m_layout.bounds = {leftOf(widest), top - height, widest, height};
    }

    const Font& m_font;
    TextSettings m_settings;
    Rect m_box;
    std::u16string m_plain;
    std::vector<std::size_t> m_sources;
    std::vector<bool> m_breaks; // Found when a line is first too wide, which most labels never are.
    TextLayout m_layout;
};

} // namespace

// Unlike Hangs, this includes no-break spaces: they get no glyph, yet may not stick out at a wrap.
bool IsWhiteSpace(char16_t character)
{
    return u_isUWhiteSpace(character);
}

TextLayout TextLayout::Generate(const Font& font, std::string_view text, const TextSettings& settings, const Rect& box)
{
    return Typesetter(font, text, settings, box).Run();
}

} // namespace Engine
