/*
 * Drives buttons, toggles, sliders and scroll views by simulated pointer, key and wheel input, and
 * checks the state they reach. A pointer or key event is followed by steps where an effect needs
 * time, such as a fading tint, a coasting view or a spring. Controls are built in code, while the
 * scroll view comes from one template whose round sizes make the expected positions easy to
 * derive. Several checks are made without a step in between, because the effect must be immediate.
 */
#include "engine/base/Device.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventRouter.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace
{

class Controls : public Testing::UiTest
{
protected:
    // Press and release are fed before the same step, so a key that goes down and up between two
    // frames must still count.
    void Type(Key key)
    {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        Step(2);
    }
};

/// A view of 200 by 400 at (100, 100) onto content 1000 high, with a scroll bar to its right.
class Scrolling : public Testing::UiTest
{
protected:
    Scrolling()
    {
        // The view's centre is at (200, 300). The paths to the content, bar and handle start at
        // the template's root, which is why the bar names its own child "Bar/Handle".
        view = Make(R"({"name": "View",
          "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "position": [200, 300], "size": [200, 400]},
          "components": [{"type": "Image"},
                         {"type": "ScrollView", "content": "Content", "horizontal": false, "verticalScrollbar": "Bar"}],
          "children": [
            {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "size": [0, 1000]}},
            {"name": "Bar", "rect": {"position": [120, 0], "size": [20, 400]},
             "components": [{"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop", "handle": "Bar/Handle"}],
             "children": [{"name": "Handle", "rect": {"size": [0, 0]}}]}]})",
                    canvas)
                   ->GetComponent<ScrollView>();
        Step();
    }

    // Runs from 0 at the top of the content to 1000 - 400 = 600 at its bottom. While an elastic
    // view is pulled past an end, it lies outside that range.
    float Scrolled() const { return view->content->AnchoredPosition().y; }

    Ref<ScrollView> view;
};

} // namespace

TEST_F(Controls, AButtonShowsItsStateAndClicksOnlyWhileInteractable)
{
    const auto object = Panel("Button", {0, 0, 100, 100});
    const Ref<Button> button = object->AddComponent<Button>();
    const Ref<Image> image = object->GetComponent<Image>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Time::timeScale = 0; // A pause menu must still answer.

    pointer.Press(object);
    // Gives the tint time to fade to its pressed colour.
    Step(10);
    EXPECT_EQ(image->Tint(), button->tints.pressed);
    pointer.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->State(), SelectionState::Selected);
    // A tap on an empty place takes the selection away from the button.
    pointer.Tap({500, 500});
    EXPECT_EQ(button->State(), SelectionState::Normal);

    pointer.Press(object);
    Step(10);
    // The release comes while the button is hidden, so it must neither count as a click nor leave
    // the pressed tint behind; no step follows that could fade it.
    object->SetActive(false);
    pointer.Release();
    object->SetActive(true);
    EXPECT_EQ(image->Tint(), button->tints.normal) << "hiding it ends the press";

    button->SetInteractable(false);
    pointer.Tap(object);
    Step(10);
    EXPECT_EQ(image->Tint(), button->tints.disabled);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(log.Has("routine"));
}

TEST_F(Controls, KeysMoveTheSelectionAndWorkTheSelectedControl)
{
    const auto start = Panel("Start", {0, 0, 100, 100})->AddComponent<Button>();
    Panel("Locked", {120, 0, 50, 100})->AddComponent<Button>()->SetInteractable(false);
    // Created before the toggle, so that distance, not order of creation, has to decide where the
    // selection goes.
    Panel("Farther", {600, 0, 100, 100})->AddComponent<Button>();
    const auto toggle = Panel("Toggle", {200, 0, 100, 100})->AddComponent<Toggle>();
    toggle->checkmark = Panel("Mark", {10, 10, 80, 80}, &toggle->Owner())->GetComponent<Image>();
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });

    pointer.Tap(&start->Owner());
    // Nothing lies to the left, so the selection has to stay where it is for the next key to start
    // from.
    Type(Key::Left);
    Type(Key::Right);
    // The nearer "Locked" is passed over because it is not interactable.
    EXPECT_EQ(UiEventRouter::Current()->Selected()->name, "Toggle");
    Type(Key::Submit);
    EXPECT_EQ(toggle->checkmark->Tint().a, 1);
    pointer.Tap(&toggle->Owner());
    EXPECT_EQ(toggle->checkmark->Tint().a, 0);
    // The toggle is off already, and setting the same value is not reported: the list stays at two
    // entries.
    toggle->SetOn(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Controls, ASliderFillsAndFollowsThePointerInEachDirection)
{
    struct Case
    {
        TrackDirection direction;
        Vector2 quarter; // Where a quarter of the way lies on the screen.
        Vector2 fillMin;
        Vector2 fillMax;
    };
    const Case cases[] = {{TrackDirection::LeftToRight, {200, 300}, {100, 100}, {200, 500}},
                          {TrackDirection::RightToLeft, {400, 300}, {400, 100}, {500, 500}},
                          {TrackDirection::BottomToTop, {300, 200}, {100, 100}, {500, 200}},
                          {TrackDirection::TopToBottom, {300, 400}, {100, 400}, {500, 500}}};
    for (const Case& each : cases)
    {
        // Sliders of earlier rounds stay where they are, so the new one covers them and takes the
        // pointer.
        const auto slider = Panel("Slider", {100, 100, 400, 400})->AddComponent<Slider>();
        slider->fill = Place("Fill", {}, &slider->Owner())->GetRect();
        slider->direction = each.direction;

        pointer.Press(each.quarter);
        EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
        EXPECT_EQ(Vector2(slider->fill->WorldCorners()[0]), each.fillMin);
        EXPECT_EQ(Vector2(slider->fill->WorldCorners()[2]), each.fillMax);
        // For the first case this moves (300 - 200) * 3.9 = 390 pixels from 200 to 590. That is
        // past the end at 500, so the value must stop at 1.
        pointer.MoveBy((Vector2(300) - each.quarter) * 3.9f);
        pointer.Release();
        EXPECT_EQ(slider->Value(), 1);

        slider->SetInteractable(false);
        pointer.Tap(each.quarter);
        EXPECT_EQ(slider->Value(), 1);
        // A value that is not a number fails every comparison, so an ordinary clamp could let it
        // through; here it must become the minimum.
        slider->SetValue(NAN);
        EXPECT_EQ(slider->Value(), 0);
    }
}

TEST_F(Scrolling, FollowsTheFingerThenCoastsToRest)
{
    EXPECT_EQ(view->NormalizedPosition(), Vector2(0, 1));
    int reports = 0;
    view->onValueChanged.Add([&](Vector2) { ++reports; });

    pointer.Press({200, 200});
    pointer.MoveBy({0, 10}); // Past the threshold; the content follows from here.
    pointer.MoveBy({50, 150}, 15);
    // The sideways 50 is dropped, since the view scrolls only vertically.
    EXPECT_EQ(view->content->AnchoredPosition(), Vector2(0, 150));
    // The position counts from 1 at the top: 1 - 150 / 600 = 0.75.
    EXPECT_EQ(view->NormalizedPosition(), Vector2(0, 0.75f));

    pointer.Release();
    StepSeconds(4);
    // A speed that falls to a tenth in a second covers 600 / ln 10, about 261 in all. That ends
    // near 411, short of the limit of 600.
    EXPECT_NEAR(Scrolled(), 150 + 600 / std::log(10.0f), 15) << "600 a second, of which a tenth is kept";
    // Reports from dragging and coasting do not matter; from here on the view must be silent.
    reports = 0;
    Step(5);
    EXPECT_EQ(reports, 0);

    pointer.Press({200, 400});
    pointer.MoveBy({0, -100}, 5);
    // The finger stays down without moving, so the speed of the drag must be forgotten by the time
    // it lifts.
    StepSeconds(1);
    const float held = Scrolled();
    pointer.Release();
    StepSeconds(1);
    EXPECT_NEAR(Scrolled(), held, 0.01f) << "a finger that has come to rest throws nothing";
}

TEST_F(Scrolling, ResistsAndSpringsBackAtTheEndsOrStopsThere)
{
    pointer.Press({200, 450});
    pointer.MoveBy({0, -300}, 10);
    // Already at the top, the content gives way by less than half of the finger's 300.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-30), testing::Gt(-150)));
    pointer.Release();
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.02f);

    // Fast enough to coast far past the bottom, from where the view must spring back to 600.
    view->velocity = {0, 5000};
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 600, 0.02f);

    view->elastic = false;
    pointer.Press({200, 150});
    pointer.MoveBy({0, 300}, 10);
    EXPECT_NEAR(Scrolled(), 600, 0.02f);
    pointer.Release();

    // At 100 high the content is shorter than the view, leaving no range to scroll, and the old
    // position of 600 must be given up.
    view->content->SetSizeDelta({0, 100});
    Step();
    EXPECT_NEAR(Scrolled(), 0, 0.02f) << "short content rests at its pivot's end";
}

TEST_F(Scrolling, TheBarAndTheWheelMoveTheContentAndTheBarFollows)
{
    const Ref<Scrollbar> bar = view->verticalScrollbar;
    // The handle shows the visible share of the content: 400 * 400 / 1000 = 160.
    EXPECT_FLOAT_EQ(bar->handle->LocalRect().height, 160);
    EXPECT_EQ(bar->Value(), 1);

    // The travel is 400 - 160 = 240, of which 120 is half. Grabbing the handle near its top must
    // not make it jump to the pointer.
    pointer.Drag({320, 490}, {320, 370}); // Half of the handle's travel, taken near its top.
    EXPECT_NEAR(Scrolled(), 300, 0.02f);
    bar->SetValue(0);
    EXPECT_NEAR(Scrolled(), 600, 0.02f);

    Device::Current().platform = PlatformKind::Linux;
    Input::FeedMouseMove({200, 300});
    Input::FeedScroll({0, 2});
    Step();
    // Two notches move the content by 120, from 600 back to 480, and the bar follows to 1 - 480 /
    // 600 = 0.2.
    EXPECT_NEAR(Scrolled(), 480, 0.02f);
    EXPECT_NEAR(bar->Value(), 0.2f, 1e-4f);
    // Far more than the way left. The wheel stops at the end at once, though the view is elastic.
    Input::FeedScroll({0, 100});
    Step();
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
}
