/*
 * Builds labels from JSON on a small canvas and checks them by what they draw, by their meshes and
 * by their measurements. A typical test makes a label, steps a frame, and counts pixels of a
 * colour within a region of the screenshot. Counting ink before and after a change shows whether a
 * picture was kept. Other tests need no picture and ask the label for its layout or vertices
 * directly.
 */
#include "engine/base/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

using namespace Engine;
using namespace Testing;

namespace
{

class TextTest : public EngineTest
{
protected:
    // The design size equals the first screen size, so one canvas unit is one pixel until a test
    // enlarges the screen.
    TextTest()
    {
        SetScreenSize(400, 200);
        canvas = Make(R"({"name": "Canvas", "components": [{"type": "Canvas"},
            {"type": "CanvasScaler", "designSize": [400, 200]}]})");
    }

    // The fields are pasted into the JSON after a comma, so they must be at least one valid
    // member. A RichText is also found as a Text.
    Ref<Text> Label(const std::string& fields, const std::string& type = "Text")
    {
        return Make(R"({"name": "Label", "rect": {"size": [400, 200]}, "components": [{"type": ")" + type + "\", " +
                        fields + "}]}",
                    canvas)
            ->GetComponent<Text>();
    }

    // The screenshot is constructed after the step, so it shows the frame with all changes made
    // before the call.
    Screenshot Look()
    {
        Step();
        return {};
    }

    Ref<SceneObject> canvas;
};

// Consecutive code points, so that no glyph can serve twice and each needs its own room in an
// atlas.
std::string DistinctCharacters(int count, char32_t first)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        AppendCodePoint(text, first + i);
    return text;
}

} // namespace

TEST_F(TextTest, DrawsFiveLanguagesUprightInTheColoursOfTheirTags)
{
    // In these raw strings \n stays an escape, which the JSON reader turns into the line break.
    Label(R"("fontSize": 32, "color": "yellow", "text": "<color=red>简体中文</color> <color=lime>繁體中文</color>\n)"
          R"(English <b>bold</b> <i>italic</i>\n<color=blue>한국어</color> <color=cyan>日本語かな</color>\n)"
          R"(<size=64><color=magenta>L</color></size>")");
    const Screenshot shot = Look();
    // The regions are measured from the bottom left. Lines are about 38 high, so the first lies
    // between 162 and 200, and four characters of 32 make it 128 wide.
    EXPECT_GT(shot.Count(IsColor("red"), {0, 162, 128, 38}), 200);
    EXPECT_GT(shot.Count(IsColor("lime"), {128, 162, 150, 38}), 200);
    EXPECT_GT(shot.Count(IsColor("yellow"), {0, 124, 400, 38}), 200);
    EXPECT_GT(shot.Count(IsColor("blue"), {0, 86, 96, 38}), 200);
    EXPECT_GT(shot.Count(IsColor("cyan"), {96, 86, 180, 38}), 200);
    EXPECT_GT(shot.Count(IsColor("magenta"), {15, 20, 30, 20}), 50) << "the foot of the L";
    // To the right of the stem and above the foot there must be nothing; an L on its head would
    // have ink here.
    EXPECT_EQ(shot.Count(IsColor("magenta"), {15, 40, 30, 45}), 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(TextTest, IsDrawnAnewForALargerScreenAndWrapsAsBefore)
{
    const Ref<Text> label = Label(R"("text": "田", "fontSize": 20, "color": "red", "alignment": "MiddleCenter")");
    // The width of the glyph's picture in the atlas, from the span of its quad in texture
    // coordinates.
    const auto texels = [&]
    {
        const std::vector<Vertex>& quad = label->BuiltMesh().vertices;
        return (quad[1].uv.x - quad[0].uv.x) * label->MainTexture()->Width();
    };
    Step();
    const float small = texels();
    SetScreenSize(1200, 600);
    Step();
    // Three times the screen needs three times the texels, while the preferred width stays in
    // canvas units and so does not change.
    EXPECT_NEAR(texels(), small * 3, 6);
    EXPECT_EQ(label->PreferredWidth(), 20);
}

TEST_F(TextTest, ALabelKeepsItsPictureWhileOthersOverfillTheAtlas)
{
    const Ref<Text> first = Label(R"("text": "守", "fontSize": 60, "color": "red")");
    const int ink = Look().Count(IsColor("red"));
    ASSERT_GT(ink, 300);

    const Ref<Text> second = Label(R"("fontSize": 200, "color": "lime", "alignment": "LowerRight", "wrap": false)");
    for (const int count : {10, 60, 300}) // The last is more than any atlas holds at this size.
    {
        second->SetText(DistinctCharacters(count, U'一') + "口\u3000");
        second->GetRect().SetAnchoredPosition({200, 0});
        const Screenshot shot = Look();
        // The ideographic space at the end has no ink and gets no quad, so only the 口 adds to the
        // count.
        EXPECT_EQ(second->BuiltMesh().VertexCount(), 4 * (count + 1));
        EXPECT_GT(shot.Count(IsColor("lime"), {200, 0, 200, 200}), 3000) << count;
        EXPECT_NE(second->MainTexture(), first->MainTexture());
    }
    second->SetText("");
    // With the second label emptied, the first must show exactly its old ink, so nothing overwrote
    // its glyph.
    EXPECT_EQ(Look().Count(IsColor("red")), ink);
}

TEST_F(TextTest, ItsPreferredSizeHoldsItExactly)
{
    const Ref<Text> label = Label(R"("text": "Mixed 文字, <size=37>large</size> and <b>bold</b>", "truncate": true)");
    const float oneLine = label->PreferredHeight();
    // Exactly the preferred width must not wrap through rounding.
    label->GetRect().SetSize({label->PreferredWidth(), 1000});
    EXPECT_EQ(label->Layout().lines.size(), 1u);

    // Two units less force a second line. The height of 1 shows that the preferred height follows
    // from the width alone.
    label->GetRect().SetSize({label->PreferredWidth() - 2, 1});
    EXPECT_GT(label->PreferredHeight(), oneLine + 20);
    label->GetRect().SetSize({label->PreferredWidth() - 2, label->PreferredHeight()});
    // Truncate is on, so a height even slightly too small would drop the second line.
    EXPECT_EQ(label->Layout().lines.size(), 2u);
}

TEST_F(TextTest, OnlyInkHasQuadsAndOnlyAPlainLabelCanShowItsTags)
{
    const std::string fields = R"("text": "a <b>b</b>\n", "readTags": false)";
    // The plain label shows its tags: ten characters before the line break, less the space, make
    // nine quads. RichText reads them regardless and draws only a and b.
    EXPECT_EQ(Label(fields)->BuiltMesh().VertexCount(), 4 * 9);
    EXPECT_EQ(Label(fields, "RichText")->BuiltMesh().VertexCount(), 4 * 2);
}

TEST_F(TextTest, AnOutlineLiesAroundAndBehindTheGlyphs)
{
    const Ref<Text> label = Label(R"("text": "口", "fontSize": 100, "color": "red")");
    const int ink = Look().Count(IsColor("red", 0));
    const Ref<Outline> outline = label->Owner().AddComponent<Outline>();
    outline->SetEffectColor({0, 1, 0, 1});
    outline->SetDistance({3, 3});
    const Screenshot shot = Look();
    // The same count of red means that the outline covers no part of the glyph.
    EXPECT_EQ(shot.Count(IsColor("red", 0)), ink);
    EXPECT_GT(shot.Count(IsColor("lime")), ink / 2);
}

TEST_F(TextTest, IsFoundByWhatThePlayerReads)
{
    const Ref<Text> exact = Label(R"("text": "<b>确定</b>", "fontSize": 20, "alignment": "MiddleRight")");
    const Ref<Text> longer = Label(R"("text": "确定退出")");
    SetScreenSize(800, 400);
    Step();
    // Both labels contain these characters, but an exact match goes before a partial one, and tags
    // do not count.
    EXPECT_EQ(Text::FindShown("确定"), exact);
    EXPECT_EQ(Text::FindShown("退出"), longer);
    // The canvas is scaled by 2. The text is 40 wide and ends at 400, so its centre is at 380,
    // which is pixel 760.
    EXPECT_NEAR(exact->ScreenPosition().x, 760, 2);
    EXPECT_NEAR(exact->ScreenPosition().y, 200, 1);

    exact->GetRect().SetAnchoredPosition({500, 0});
    // Off the screen the exact label no longer counts as shown, so the partial match is found.
    EXPECT_EQ(Text::FindShown("确定"), longer);
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_FALSE(Text::FindShown("确定"));
}

TEST_F(TextTest, ABrokenFontIsLoggedAndTheDefaultServes)
{
    project.Write("Broken.otf", "OTTO and nothing more");
    const Ref<Text> label = Label(R"("text": "ab", "font": {"asset": "Broken.otf"})");
    EXPECT_EQ(log.Count("Broken.otf"), 1);
    EXPECT_EQ(label->BuiltMesh().VertexCount(), 8);
}

TEST_F(TextTest, ABrokenDefaultFontIsLoggedOnceAndLabelsStayEmpty)
{
    // The fixture's font folder is a link to the real one.
    ASSERT_EQ(std::remove((project / "Packaged/Fonts").c_str()), 0);
    // With the link gone this creates a folder of the test's own; through the link it would
    // overwrite the real font.
    project.Write("Packaged/Fonts/Main.ttc", "ttcf");
    const Ref<Text> label = Label(R"("text": "ab")");
    Label(R"("text": "cd")");
    Step(2);
    EXPECT_EQ(label->BuiltMesh().VertexCount(), 0);
    EXPECT_EQ(label->PreferredWidth(), 0);
    // Two labels over two frames ask for the font, yet only one error may appear.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Fonts/Main.ttc")));
}
