/*
 * Drives buttons, toggles and their labels with a simulated pointer and checks clicks, callbacks,
 * scale animations and colours. The fixture builds a fresh control for each case, with a text and
 * an outline under it that follow the control's selection state. Callbacks append letters to one
 * string, so a single comparison shows which of them ran and in what order. Time matters
 * throughout: click intervals, press animations and the rest after a click depend on the frames
 * stepped between pointer actions.
 */
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/ui/ScrollView.h"
#include "shell/ui/ButtonExt.h"
#include "shell/ui/ButtonScale.h"
#include "shell/ui/GMButton.h"
#include "shell/ui/ToggleExt.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zulmar;

namespace
{

class ExtendedControlTest : public Testing::UiTest
{
protected:
    /// A control with a label whose text is red at rest, green when pressed, blue when selected and, by default,
    /// grey when disabled.
    template <class T>
    Ref<T> Control(const std::string& members)
    {
        // The members are the inside of a JSON object without its braces, and they become the last
        // component. Each call points label and outline at the newest control, so a test that
        // builds several destroys the old one first.
        const Ref<SceneObject> object = Make(R"({"name": "Control", "rect": {}, "scale": [2, 3, 4],
            "components": [{"type": "Image"}, {)" +
                                                 members + R"(}],
            "children": [{"name": "Label", "rect": {}, "components": [
                {"type": "TextExt", "normalColor": "red", "pressedColor": "lime", "selectedColor": "blue"},
                {"type": "OutlineExt", "NormalColor": "black", "PressedColor": "yellow"}]}]})",
                                             canvas);
        label = object->GetComponentInChildren<TextExt>();
        outline = object->GetComponentInChildren<OutlineExt>();
        Step();
        return object->GetComponent<T>();
    }

    ButtonExtensionFunction Note(char letter)
    {
        return [this, letter](const PointerEvent&) { heard += letter; };
    }

    static Color Named(std::string_view name) { return *Color::Parse(name); }

    const Vector2 middle{960, 540};
    Ref<TextExt> label;
    Ref<OutlineExt> outline;
    std::string heard;
};

} // namespace

TEST_F(ExtendedControlTest, ButtonExtDropsClicksWithinItsIntervalOfGameTime)
{
    // The taps come at about 0.1, 2.1, 3.6 and 4.2 s. The third is 1.5 s after the accepted click
    // and is dropped; the fourth is 2.1 s after it and counts.
    const auto button = Control<ButtonExt>(R"("type": "ButtonExt", "btnClickInterval": "2")");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    const auto clicksAfter = [&](float seconds)
    {
        StepSeconds(seconds);
        pointer.Tap(middle);
        return clicks;
    };
    EXPECT_EQ(clicksAfter(0.1f), 0) << "the clock starts at 0";
    EXPECT_EQ(clicksAfter(2), 1);
    EXPECT_EQ(clicksAfter(1.5f), 1);
    EXPECT_EQ(clicksAfter(0.6f), 2) << "a dropped click does not restart the interval";
    // With game time frozen, 3 s of frames add nothing to the interval. An interval that is no
    // number then holds back no click, even with no time gone.
    Time::timeScale = 0;
    EXPECT_EQ(clicksAfter(3), 2);
    button->btnClickInterval = "abc";
    EXPECT_EQ(clicksAfter(0), 3);
}

TEST_F(ExtendedControlTest, ButtonExtTellsItsListenersAndKeepsItsDrags)
{
    const auto button = Control<ButtonExt>(R"("type": "ButtonExt")");
    const Ref<ScrollView> view = canvas->AddComponent<ScrollView>();
    view->content = Place("Content", {0, 0, 4000, 4000})->GetRect();
    button->onPointDown().AddListener(Note('d'));
    button->onBeginDrag().AddListener(Note('['));
    button->onDrag().AddListener(Note('-'));
    button->onEndDrag().AddListener(Note(']'));
    button->onPointUp().AddListener(Note('u'));

    // The pointer's release is reported before the end of the drag. The content's offset of 0
    // shows that the scroll view around the button gets none of the movement.
    pointer.Drag(middle, middle - Vector2(80, 0), 2);
    EXPECT_EQ(heard, "d[--u]");
    EXPECT_EQ(view->content->OffsetMin(), Vector2(0));

    button->RemoveAllListeners();
    pointer.Drag(middle, middle - Vector2(80, 0), 2);
    EXPECT_EQ(heard, "d[--u]");
}

TEST_F(ExtendedControlTest, AListenerListHoldsEachOnceAndIsWalkedLive)
{
    ButtonExtensionEvent event;
    const ButtonExtensionFunction a = Note('a');
    event.AddListener(a);
    event.AddListener(a);
    // The walk looks at the list as it is at each step, so n, added while it runs, is still
    // called.
    event.AddListener([&](const PointerEvent&) { event.AddListener(Note('n')); });
    event.Invoke({});
    EXPECT_EQ(heard, "an");

    event.RemoveAllListeners();
    event.AddListener(a);
    event.AddListener([&](const PointerEvent&) { event.RemoveListener(a); });
    event.AddListener(Note('b'));
    event.AddListener(Note('c'));
    // The list is a, the remover, b, c. Removing a at index 1 moves the others down, so index 2
    // now holds c and b is missed.
    event.Invoke({});
    EXPECT_EQ(heard, "anac") << "the removal shifted b past the walk";
}

TEST_F(ExtendedControlTest, PressesShrinkTheObjectUntilTheComponentIsDestroyed)
{
    // Both shrink the object to 0.8, taking x from 2 to 1.6. ButtonExt keeps the z of 4, while
    // ButtonScale leaves z at 0.
    for (const auto& [members, z] : {std::pair(R"("type": "ButtonExt", "isPlayBtnAnima": true)", 4.0f),
                                     std::pair(R"("type": "ButtonScale")", 0.0f)})
    {
        SCOPED_TRACE(members);
        SceneObject& object = Control<Transform>(members)->Owner();
        const auto distanceTo = [&](Vector3 scale) { return glm::distance(object.GetTransform().LocalScale(), scale); };
        pointer.Press(middle);
        StepSeconds(0.35f);
        EXPECT_LT(distanceTo(Vector3(2, 3, z) * 0.8f), 1e-5f);
        pointer.Release();
        StepSeconds(0.35f);
        EXPECT_LT(distanceTo({2, 3, z}), 1e-5f);

        pointer.Press(middle);
        StepSeconds(0.1f);
        const Vector3 midway = object.GetTransform().LocalScale();
        EXPECT_THAT(midway.x, testing::AllOf(testing::Gt(1.61f), testing::Lt(1.99f)));
        // The tested component is the last in the list. Once it is destroyed half way, its
        // animation stops and the release restores nothing, so the scale is compared exactly.
        object.Components().back()->DestroyNow();
        pointer.Release();
        StepSeconds(0.35f);
        EXPECT_EQ(distanceTo(midway), 0);
        object.DestroyNow();
    }
}

TEST_F(ExtendedControlTest, LabelsAndOutlinesFollowTheStateWhileActive)
{
    // ButtonExt is given its label and outline by name, with a null entry to skip; ToggleExt is
    // given none and still drives both.
    for (const char* members :
         {R"("type": "ButtonExt", "texts": [null, "Label"], "outlines": ["Label"])", R"("type": "ToggleExt")"})
    {
        SCOPED_TRACE(members);
        const auto control = Control<Selectable>(members);
        EXPECT_EQ(label->GetColor(), Named("red"));
        pointer.Press(middle);
        EXPECT_EQ(label->GetColor(), Named("lime"));
        EXPECT_EQ(outline->EffectColor(), Named("yellow"));

        // The release happens while the label is inactive. Switching it on again does not catch
        // up, so text and outline still show the pressed state.
        label->Owner().SetActive(false);
        pointer.Release();
        label->Owner().SetActive(true);
        EXPECT_EQ(label->CurrSelectState(), SelectionStatus::Pressed);
        EXPECT_EQ(outline->EffectColor(), Named("yellow"));

        control->SetInteractable(false);
        EXPECT_EQ(label->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
        EXPECT_EQ(outline->EffectColor(), label->GetColor());

        // Only the colour of the current state is drawn at once; orange and teal are just stored.
        // Orange shows later, not teal, because the press left the control selected.
        label->SetSelectedColor(Named("orange"));
        label->SetDisabledColor(Named("navy"));
        label->SetNormalColor(Named("teal"));
        EXPECT_EQ(label->GetColor(), Named("navy"));
        control->SetInteractable(true);
        EXPECT_EQ(label->GetColor(), Named("orange"));
        control->Owner().DestroyNow();
    }
}

TEST_F(ExtendedControlTest, TextExtRedrawsOncePerTextAndLogsWhatFails)
{
    Control<ButtonExt>(R"("type": "ButtonExt")");
    // The handler throws at each redraw, so one logged error means that the equal second text
    // caused none. The text is stored although its redraw failed.
    label->onVerticesDirty.Add([] { throw Error("no redraw"); });
    label->SetText("same");
    label->SetText("same");
    EXPECT_EQ(label->GetText(), "same");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no redraw")));
}

TEST_F(ExtendedControlTest, GMButtonCallsItsHooksAndRestsAfterAClick)
{
    const auto button = Control<GMButton>(R"("type": "GMButton")");
    button->onPointerEnter = Note('(');
    button->onPointerDown = Note('d');
    button->onPointerUp = Note('u');
    button->onPointerClick = Note('c');
    button->onPointerExit = Note(')');
    button->onClick.Add([&] { heard += '!'; });

    pointer.Press(middle);
    EXPECT_TRUE(button->IsPress);
    pointer.Release();
    EXPECT_FALSE(button->IsPress);
    // This tap falls in the rest after the first click: the enter, down, up and exit hooks still
    // run, but c and ! do not.
    pointer.Tap(middle);
    EXPECT_EQ(heard, "(duc!)(du)");

    Step(1, 0.25f);
    EXPECT_FALSE(button->canClick) << "the check comes before the frame is counted";
    Step();
    pointer.Tap(middle);
    EXPECT_EQ(heard, "(duc!)(du)(duc!)");
}
