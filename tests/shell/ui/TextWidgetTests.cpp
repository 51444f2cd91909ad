/*
 * Checks components that extend a text label: links, letter spacing, vertical text, no-break
 * spaces, gradients, a marquee and a typewriter. The layout tests look at the built mesh, which
 * has four vertices for each quad, or tap where the layout has put a character. The marquee and
 * typewriter tests let time pass and read back positions or text. Many of the numbers follow from
 * the font size of 40, at which a Chinese character is 40 wide, and from a label centred on a
 * known point of the screen.
 */
#include "engine/base/Device.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "shell/ui/Gradient.h"
#include "shell/ui/LinkImageText.h"
#include "shell/ui/LoopText.h"
#include "shell/ui/NonBreakingSpaceTextComponent.h"
#include "shell/ui/TextSpacing.h"
#include "shell/ui/TextVirtical.h"
#include "shell/ui/TrendsText.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zulmar;
using testing::ElementsAre;

namespace
{

class TextWidgetTest : public Testing::UiTest
{
protected:
    /// At size 40, in a rectangle whose pivot is the screen's (300, 300).
    template <class T = Text>
    Ref<T> Label(std::string text, Vector2 size = {400, 200})
    {
        const Ref<T> label =
            Place("Label", Rect::FromMinMax(origin - size / 2.0f, origin + size / 2.0f))->AddComponent<T>();
        label->SetFontSize(40);
        label->SetText(std::move(text));
        return label;
    }

    static Vector2 QuadCenter(const MeshBuilder& mesh, int quad)
    {
        // Vertices 0 and 2 are opposite corners of the quad, so their mean is its middle.
        return (mesh.vertices.at(4 * quad).position + mesh.vertices.at(4 * quad + 2).position) / 2.0f;
    }

    /// For each character that is not a tag: the first letter of the address that a tap on it opens, or a dot.
    std::string TapEachCharacter(Text& label)
    {
        std::string opened;
        Device::Current().openUrl = [&](const std::string& url) { opened.back() = url.at(0); };
        Step();
        for (const TextLayout::Character& character : label.Layout().characters)
            if (!character.isTag)
            {
                // The dot goes in before the tap, and a link that opens during the tap overwrites
                // it with its own letter.
                opened += '.';
                pointer.Tap(origin + character.pen + Vector2(character.advance / 2, 14));
            }
        return opened;
    }

    const Vector2 origin{300, 300};
};

class TypewriterTest : public TextWidgetTest
{
protected:
    TypewriterTest()
    {
        writer->m_CallBack.Add([this] { ++finishes; });
    }

    static std::shared_ptr<AudioClip> Voice(int seconds)
    {
        const auto clip = std::make_shared<AudioClip>();
        // The length of a clip follows from its number of samples. They are all zero, since the
        // tests need a duration and no sound.
        clip->samples.resize(seconds * AudioClip::SampleRate * AudioClip::Channels);
        return clip;
    }

    std::string ShownAfter(float seconds)
    {
        StepSeconds(seconds);
        return label->GetText();
    }

    // Has to be declared before the writer, whose initializer adds the component to this label's
    // object.
    Ref<Text> label = Label("old");
    Ref<TrendsText> writer = label->Owner().AddComponent<TrendsText>();
    int finishes = 0;
};

} // namespace

TEST_F(TextWidgetTest, ALinkIsColouredAndCountedInVertices)
{
    const Ref<LinkImageText> label = Label<LinkImageText>("ab <a href=x>cd</a>e");
    EXPECT_EQ(label->GetText(), "ab <a href=x>cd</a>e");
    EXPECT_EQ(label->GetDealedText(label->GetText()), "ab <color=#A8FF6E>cd</color>e");
    const LinkImageText::HyperlinkInfo& link = label->Links().at(0);
    // The indices count vertices: a and b take 2 * 4 = 8, the blank takes none, and c and d reach
    // to 16, which is excluded.
    EXPECT_EQ(link.startIndex, 8);
    EXPECT_EQ(link.endIndex, 16);
    const std::vector<Vertex>& vertices = label->BuiltMesh().vertices;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(vertices.at(i).color, *Color::Parse(i >= 8 && i < 16 ? "#A8FF6E" : "white")) << i;

    // The first letter is all that is drawn before the link, so the link starts at vertex 4 and
    // the tags around that letter add nothing.
    for (const char* text : {"<b>a</b><a href=x>b</a>", "<color= red >a</color><a href=x>b</a>"})
    {
        label->SetText(text);
        EXPECT_EQ(label->Links().at(0).startIndex, 4) << text;
    }
}

TEST_F(TextWidgetTest, ALinkTakesTapsOnItsOwnCharactersOnly)
{
    const Ref<LinkImageText> label = Label<LinkImageText>("", {400, 400});
    // The patterns have one sign for each character outside the tags, and blanks inside a link
    // belong to it. In the last text, seven characters, a line break, the two halves of the emoji
    // and an e make eleven dots before the link.
    const std::pair<const char*, const char*> cases[] = {
        {"no links", "........"},
        {"go <a href=A>on and on</a> now <a href=B><b>ox</b></a>en", "...AAAAAAAAA.....BB.."},
        {"请\u3000点击<a href=A>加入官方群领取礼包</a>或<a href=B>网站</a>吧", "....AAAAAAAAA.BB."},
        // On purpose the label's own markup reader tells the tags: it draws "<b c>", which any "<...>" pattern skips.
        {"a<b c>d\n\U0001F600e<a href=A>no</a>x", "...........AA."},
    };
    for (const auto& [text, expected] : cases)
    {
        label->SetText(text);
        EXPECT_EQ(TapEachCharacter(*label), expected) << text;
    }
}

TEST_F(TextWidgetTest, OverlappingLinksAllFireEvenWhenAListenerChangesTheText)
{
    const Ref<LinkImageText> label = Label<LinkImageText>("<a href=A>田\n田</a>\n<a href=B>田</a>");
    TextSettings settings = label->Settings();
    // Without line spacing the three lines lie on top of one another, so one tap meets both lines
    // of link A as well as link B. A still has to open just once.
    settings.lineSpacing = 0;
    label->SetSettings(settings);
    // If switching the label off and on registered anything twice, the addresses below would
    // appear twice.
    label->SetEnabled(false);
    label->SetEnabled(true);
    std::vector<std::string> opened;
    Device::Current().openUrl = [&](const std::string& url) { opened.push_back(url); };
    // The new text removes both links while the tap is still being handled, yet B has to follow.
    label->onHrefClick.Add([&](const std::string&) { label->SetText("gone"); });

    pointer.Tap(origin + QuadCenter(label->BuiltMesh(), 0));
    EXPECT_THAT(opened, ElementsAre("A", "B"));
}

TEST_F(TextWidgetTest, SpacingSpreadsEachLineFromItsAlignment)
{
    const std::pair<TextAlignment, std::vector<float>> cases[] = {{TextAlignment::LowerLeft, {0, 2, 4, 0, 2}},
                                                                  {TextAlignment::MiddleCenter, {-2, 0, 2, -1, 1}},
                                                                  {TextAlignment::UpperRight, {-4, -2, 0, -2, 0}}};
    // A spacing of 2 widens three characters by 4 and two by 2. Left alignment keeps the first
    // character in place, centring moves the line back by half the growth, and right alignment by
    // all of it.
    for (const auto& [alignment, shifts] : cases)
    {
        const Ref<Text> label = Label("f f\n中文");
        label->SetAlignment(alignment);
        const Ref<TextSpacing> spacing = label->Owner().AddComponent<TextSpacing>();
        spacing->Spacing = 2;
        // Kept as a copy, because it is compared with the mesh that the label builds once the
        // component is off.
        const MeshBuilder spread = label->BuiltMesh();
        spacing->SetEnabled(false);

        std::vector<float> moved;
        // Blanks and line breaks have a quad of their own here, so quads and characters share
        // their numbers. The line break, 3, is left out.
        for (const int character : {0, 1, 2, 4, 5})
            moved.push_back(QuadCenter(spread, character).x - QuadCenter(label->BuiltMesh(), character).x);
        EXPECT_THAT(moved, testing::Pointwise(testing::FloatNear(0.001f), shifts));
    }

    Panel("Picture", {0, 0, 10, 10})->AddComponent<TextSpacing>();
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre("E Missing Text component"));
}

TEST_F(TextWidgetTest, VerticalTextRunsDownFromTheRightColumn)
{
    // Three characters fill a line, so the fourth wraps.
    // On purpose a line that wraps without a blank moves its last character too, or 明 would stay behind alone.
    const Ref<TextVirtical> label = Label<TextVirtical>("床前明月\na b", {120, 200});
    // Each character has a cell of 40 by 40. The right column is centred at 60 - 20 = 40 and the
    // top row at 100 - 20 = 80, and each further line goes one column to the left. The blank takes
    // up a cell, so b lies at 0 and not at 40.
    const std::pair<int, Vector2> places[] = {{0, {40, 80}}, {1, {40, 40}},  {2, {40, 0}},
                                              {3, {0, 80}},  {5, {-40, 80}}, {7, {-40, 0}}};
    for (const auto& [character, place] : places)
        EXPECT_LT(glm::distance(QuadCenter(label->BuiltMesh(), character), place), 0.001f) << character;

    label->IsVirtical = false;
    label->MarkVerticesDirty();
    // Laid out normally, the second of three characters is in the middle of the 120.
    EXPECT_NEAR(QuadCenter(label->BuiltMesh(), 1).x, 0, 2);
}

TEST_F(TextWidgetTest, NoBreakSpacesReplaceEverySpaceFromTheLabelsNextChange)
{
    const Ref<Text> label = Label("a b");
    label->Owner().AddComponent<NonBreakingSpaceTextComponent>();
    Step();
    // Adding the component changes nothing yet. The text is replaced once the label changes, even
    // if that is just its size.
    EXPECT_EQ(label->GetText(), "a b");
    label->SetFontSize(30);
    EXPECT_EQ(label->GetText(), "a\u00a0b");
    label->SetText("x y z");
    EXPECT_EQ(label->GetText(), "x\u00a0y\u00a0z");
}

TEST_F(TextWidgetTest, AGradientRunsAcrossTheWholeMesh)
{
    const Ref<Gradient> gradient = Add<Gradient>();
    const auto reds = [&](Gradient::Direction direction, float height)
    {
        MeshBuilder mesh;
        mesh.AddQuad({10, 10, 20, height}, {});
        // A further vertex at half the width and a quarter of the height shows what comes between
        // the corners.
        mesh.AddVertex({20, 10 + height / 4, 0}, {});
        gradient->direction = direction;
        gradient->ModifyMesh(mesh);
        std::vector<long> values;
        for (const Vertex& vertex : mesh.vertices)
            values.push_back(std::lround(vertex.color.r * 255));
        return values;
    };
    // Red rises upwards, to the right, or as the product of both, and fractions are cut: 0.5 *
    // 0.25 * 255 = 31.9 gives 31. A mesh without height gets the lowest value throughout and no
    // division by zero.
    EXPECT_THAT(reds(Gradient::Direction::Vertical, 40), ElementsAre(255, 255, 0, 0, 63));
    EXPECT_THAT(reds(Gradient::Direction::Horiozntal, 40), ElementsAre(0, 255, 255, 0, 127));
    EXPECT_THAT(reds(Gradient::Direction::Diagonal, 40), ElementsAre(0, 255, 0, 0, 31));
    EXPECT_THAT(reds(Gradient::Direction::Vertical, 0), testing::Each(0));
}

TEST_F(TextWidgetTest, AMarqueeGoesRoundAsOftenAsItMay)
{
    const Ref<LoopText> marquee = Add<LoopText>();
    marquee->loopText1 = Label("");
    marquee->loopText2 = Label("");
    marquee->LoopsNum = 2;
    const auto placesAfter = [&](int frames)
    {
        Step(frames, 0.25f);
        return Vector2(marquee->loopText1->GetRect().AnchoredPosition().x,
                       marquee->loopText2->GetRect().AnchoredPosition().x);
    };
    // The texts start at 0 and 100, and 120 a second moves them by 30 in each frame. In the
    // fourth, the first text has reached -120 and goes 100 behind the other: -20 + 100 = 80. In
    // the seventh, the second one goes round likewise to -10 + 100 = 90. That is the second of the
    // two loops allowed, so both rest there.
    marquee->SetText("公告", 120, 100);
    EXPECT_EQ(marquee->loopText2->GetRect().LocalRect().Size(), Vector2(80, 200));
    EXPECT_EQ(placesAfter(3), Vector2(-90, 10));
    EXPECT_EQ(placesAfter(1), Vector2(80, -20));
    EXPECT_EQ(placesAfter(9), Vector2(-10, 90));

    // A new text starts over from 0 and 100, and 40 a second makes 10 in a frame.
    marquee->SetText("公告", 40, 100);
    EXPECT_EQ(placesAfter(1), Vector2(-10, 90));
    marquee->Stop();
    EXPECT_EQ(placesAfter(5), Vector2(-10, 90));
}

TEST_F(TypewriterTest, RevealsAtItsSpeedWithFreeBlanksAndCanBeHeld)
{
    writer->m_TextIndent = 2;
    // One character appears each second, while indents, blanks and line breaks take no time.
    // Blanks are shown full width, and the indent is repeated after the line break. The emoji is a
    // pair of characters: its first half uses up a second without being shown.
    writer->Play("a b\nc\U0001F600");
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(ShownAfter(0.5f), "　　");
    EXPECT_EQ(ShownAfter(1), "　　a　");
    writer->Pause();
    EXPECT_EQ(ShownAfter(5), "　　a　");
    writer->Recovery();
    EXPECT_EQ(ShownAfter(1), "　　a　b\n　　");
    EXPECT_EQ(ShownAfter(2), "　　a　b\n　　c") << "never half a pair";
    EXPECT_EQ(ShownAfter(1), "　　a　b\n　　c\U0001F600");
    EXPECT_EQ(finishes, 0);
    // The callback does not come with the last character but some time after it.
    StepSeconds(3);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TypewriterTest, AVoiceSetsThePaceAndIsGoneAtTheEnd)
{
    writer->Play("0123456789", Voice(2));
    // Ten characters in two seconds.
    EXPECT_EQ(writer->m_ShowSpeed, 5);
    EXPECT_EQ(ShownAfter(1.1f), "012345");
    EXPECT_TRUE(label->Owner().GetComponent<AudioSource>()->IsPlaying());
    StepSeconds(1.1f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(label->Owner().GetComponent<AudioSource>());
}

TEST_F(TypewriterTest, AStoppedRevealKeepsItsTextAndItsVoiceIsNotReplayed)
{
    writer->Play("abcd", Voice(1));
    StepSeconds(0.4f);
    // Stopping is not finishing: the callback does not run, and the audio source stays on the
    // label.
    writer->Stop();
    EXPECT_EQ(ShownAfter(2), "ab");
    EXPECT_EQ(finishes, 0);

    // This text has no voice, so the source left over from the stopped one has to stay silent.
    writer->Play("efgh");
    Step(3);
    EXPECT_FALSE(label->Owner().GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(TypewriterTest, AnEmptyTextAndAnEmptyVoiceFinishAndSoDoesEachOfTwoReveals)
{
    // Each case lacks text, sound or both, so a pace worked out from them would be zero or a
    // division by zero. The callback has to run exactly once all the same.
    for (const auto& [text, seconds] : {std::pair("", 1), std::pair("", 0), std::pair("ab", 0)})
    {
        writer->Play(text, Voice(seconds));
        EXPECT_EQ(ShownAfter(2.5f), text);
        EXPECT_EQ(std::exchange(finishes, 0), 1) << text << seconds;
    }
    writer->Play("a");
    writer->Play("b");
    StepSeconds(1.5f);
    // The second call cuts the first reveal short, and that counts as a finish too.
    EXPECT_EQ(finishes, 2);
}

TEST_F(TypewriterTest, PlaysWhenEnabledAndKeepsItsLastLineInView)
{
    const Ref<ScrollView> view = Place("View", {0, 0, 400, 100})->AddComponent<ScrollView>();
    // The view is off while its content and scrollbar are set, and starts with both in place.
    view->SetEnabled(false);
    view->content = Place("Content", {0, 90, 400, 10}, &view->Owner())->GetRect();
    // With its pivot at the top, the content grows downwards as its height increases.
    view->content->SetPivot({0.5f, 1});
    view->verticalScrollbar = Place("Bar", {400, 0, 10, 100})->AddComponent<Scrollbar>();
    view->SetEnabled(true);

    writer->SetEnabled(false);
    writer->m_ScrollView = view;
    writer->m_Text = "一\n二\n三\n四\n五";
    writer->m_ShowSpeed = 20;
    // Makes enabling the component play m_Text, which is why the fields are filled in while it is
    // off.
    writer->m_Enable = true;
    writer->SetEnabled(true);
    StepSeconds(1);
    EXPECT_EQ(view->content->SizeDelta(), Vector2(400, label->PreferredHeight()));
    EXPECT_GT(label->PreferredHeight(), 200);
    // The content is taller than the view's 100, so its lower edge at the view's lower edge means
    // it is scrolled to the last line.
    EXPECT_NEAR(view->content->OffsetMin().y, 0, 0.01f);
}
