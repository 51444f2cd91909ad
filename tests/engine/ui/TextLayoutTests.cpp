/*
 * Checks how text is split into lines, placed in a rectangle and matched to glyphs, and how markup
 * becomes styles, all without a canvas or a label. The layout tests share the fixture's settings,
 * which are read at each call, so a test changes a field and lays the text out again. Lines turns
 * a layout back into strings, so that the breaks can be read in the expectations.
 */
#include "engine/base/Strings.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace
{

// At size 20 a Chinese character is 20 wide in any font, which is what the figures below rest on.
class TextLayoutTest : public Testing::EngineTest
{
protected:
    TextLayout Lay(std::string_view text, float width = 1000, float height = 1000) const
    {
        return TextLayout::Generate(*Font::Default(), text, settings, {0, 0, width, height});
    }

    // Goes from the last line to the first: each line is what remains from its start, and the rest
    // is then cut there. With starts 0 and 3, the text from 3 is taken first, then the three
    // characters before it. The starts count UTF-16 units, hence the conversion.
    std::vector<std::string> Lines(std::string_view text, float width, float height = 1000) const
    {
        const TextLayout layout = Lay(text, width, height);
        std::u16string rest = ToUtf16(text).substr(0, layout.characters.size());
        std::vector<std::string> lines(layout.lines.size());
        // The index falls in the condition, so the resize still uses the line just taken.
        for (std::size_t i = lines.size(); i-- > 0; rest.resize(layout.lines[i].start))
            lines[i] = FromUtf16(rest.substr(layout.lines[i].start));
        return lines;
    }

    TextSettings settings{.style = {.size = 20}};
};

} // namespace

TEST_F(TextLayoutTest, WrapsWhereEachLanguageAllows)
{
    EXPECT_THAT(Lines("alpha beta gamma", 100), ElementsAre("alpha beta ", "gamma"));
    EXPECT_THAT(Lines("一二三四五六七", 60), ElementsAre("一二三", "四五六", "七"));
    // Three characters would fit into 60, but the full stop may not begin a line and takes the
    // character before it along.
    EXPECT_THAT(Lines("一二三。四", 60), ElementsAre("一二", "三。四"));
    // Tags have no width and offer no place to break, so the word stays whole across them.
    EXPECT_THAT(Lines("alpha be<b>ta</b>beta", 100), ElementsAre("alpha ", "be<b>ta</b>beta"));
    EXPECT_THAT(Lines("go alpha\u00a0beta", 100), ElementsAre("go ", "alpha\u00a0beta"));
    // A carriage return and line feed make one break, and a break at the end opens an empty line.
    EXPECT_THAT(Lines("a\r\n\nb\n", 100), ElementsAre("a\r\n", "\n", "b\n", ""));
    // Even without any width each line takes one character, and the surrogate pair is not split.
    EXPECT_THAT(Lines("a\U0001F600b", 0), ElementsAre("a", "\U0001F600", "b"));
    EXPECT_THAT(Lines("", 100), ElementsAre(""));
}

TEST_F(TextLayoutTest, OverflowsOrLeavesOutWholeLines)
{
    // Lines are about 24 high, so 55 holds two; the third overflows unless truncate is set.
    EXPECT_THAT(Lines("一二三四五", 40, 55), ElementsAre("一二", "三四", "五"));
    settings.truncate = true;
    EXPECT_THAT(Lines("一二三四五", 40, 55), ElementsAre("一二", "三四"));
    // The first line stays even when it does not fit.
    EXPECT_EQ(Lay("一二三四五", 40, 1).glyphs.size(), 2u);
    settings.wrap = false;
    // Truncating drops lines, never the end of a line that is too wide.
    EXPECT_THAT(Lines("一二三四五", 40, 55), ElementsAre("一二三四五"));
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlock)
{
    for (int cell = 0; cell < 9; ++cell)
    {
        settings.alignment = static_cast<TextAlignment>(cell);
        // The space at the wrap takes no part in the alignment.
        const TextLayout layout = Lay("一二三四 五六", 100, 200);
        // The quotient is the row and the remainder the column. The first line is 80 wide and
        // leaves 20 of 100, so each column shifts it by 10; the second is 40 wide and shifts by
        // 30. Cell 5 is row 1, column 2: pens at 20 and 60, centre at 100.
        const std::div_t place = std::div(cell, 3);
        EXPECT_FLOAT_EQ(layout.characters[0].pen.x, 10.0f * place.rem) << cell;
        EXPECT_FLOAT_EQ(layout.characters[5].pen.x, 30.0f * place.rem) << cell;
        const float edges[] = {layout.bounds.Max().y, layout.bounds.Center().y, layout.bounds.y};
        EXPECT_NEAR(edges[place.quot], 200 - 100 * place.quot, 0.001f) << cell;
    }
}

TEST_F(TextLayoutTest, LinesMakeRoomForTheirLargestCharacterAndTheSpacing)
{
    const auto step = [&](std::string_view text)
    {
        // The y axis points up, so the first line has the larger pen position.
        const TextLayout layout = Lay(text);
        return layout.characters.front().pen.y - layout.characters.back().pen.y;
    };
    const float plain = step("一\n二");
    EXPECT_NEAR(plain, 24, 2);
    EXPECT_GT(step("一\n<size=60>二</size>三"), 60);
    settings.lineSpacing = 1.5f;
    EXPECT_NEAR(step("一\n二"), plain * 1.5f, 0.001f);
}

TEST_F(TextLayoutTest, GivesEachCharacterOfTheFiveLanguagesAGlyphOfItsOwn)
{
    // The ff and ffi are here because a font may join them into one glyph, which would break the
    // match between glyphs and characters.
    const std::string_view text = "简体中文繁體officeWaffle한국어日本語ひらがなカタカナ";
    const TextLayout layout = Lay(text);
    ASSERT_EQ(layout.glyphs.size(), Utf16Length(text));
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i)
    {
        EXPECT_EQ(layout.glyphs[i].character, i);
        EXPECT_NE(layout.glyphs[i].id, 0u) << i;
        EXPECT_GT(layout.characters[i].advance, 0) << i;
    }
    EXPECT_LT(Lay("AV").bounds.width, Lay("A").bounds.width + Lay("V").bounds.width) << "kerning";
}

TEST(TextMarkup, TagsNestAndWhatIsNoTagIsText)
{
    // Writes each character that is not part of a tag, followed by marks for its style: * bold, /
    // italic, the size if it is not 10, and R or B for the colour.
    const auto describe = [](std::u16string_view text)
    {
        std::string result;
        const std::vector<StyledCharacter> characters = ReadMarkup(text, {.size = 10});
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            const TextStyle& style = characters[i].style;
            if (characters[i].isTag)
                continue;
            result += FromUtf16(text.substr(i, 1)) + (style.bold ? "*" : "") + (style.italic ? "/" : "");
            result += style.size != 10 ? std::to_string(style.size) : "";
            result += style.color ? (style.color->r == 1 ? "R" : "B") : "";
        }
        return result;
    };
    // A closing tag ends its own kind even when the tags cross, so d stays italic.
    EXPECT_EQ(describe(u"a<b>b<i>c</b>d</i>e"), "ab*c*/d/e");
    EXPECT_EQ(describe(u"<color=red>a<color=\"#0000ff\">b</color>c</color>d"), "aRbBcRd");
    // Sizes are held between 1 and 1000, and a tag left open lasts to the end.
    EXPECT_EQ(describe(u"<size=40>a<size=-5>b</size>c<size=99999>d"), "a40b1c40d1000");
    EXPECT_EQ(describe(u"1 < 2 > 0 <u></b><color=no><size=x><<b>x"), "1 < 2 > 0 <u></b><color=no><size=x><x*");
}
