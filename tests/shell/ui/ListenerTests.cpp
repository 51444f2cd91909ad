/*
 * Feeds pointer, scroll and key input through the UI and checks which listeners answer, in what
 * order, and how far scroll views move. Listeners note the name of their event in one shared list,
 * so comparing that list catches missing, extra and misplaced events alike. The press tests
 * advance time in large steps that pass the thresholds one after another. The view tests start
 * with the content centred in its view and measure its travel from there.
 */
#include "engine/base/Device.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventRouter.h"
#include "shell/ui/EventRelayListener.h"
#include "shell/ui/ScrollViewExpand.h"
#include "shell/ui/ScrollViewExt.h"
#include "shell/ui/UIEventListener.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Zulmar;
using testing::ElementsAre;

namespace
{

class Listeners : public Testing::UiTest
{
protected:
    // Makes a listener that fits events with different arguments, as it ignores what follows the
    // object. It also checks that the event names the object listened to, not one above or below
    // it.
    auto Note(std::string event)
    {
        return [this, event](Ref<SceneObject> go, auto&&...)
        {
            EXPECT_TRUE(go == object);
            notes.push_back(event);
        };
    }

    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    /// A view of 400 by 400 onto the middle of content of 2000 by 2000, which does not coast.
    template <class View>
    Ref<View> MakeView(Ref<SceneObject> parent, Vector2 at)
    {
        const Ref<View> view = Panel("View", {at.x, at.y, 400, 400}, parent)->template AddComponent<View>();
        view->content = Place("Content", {-800, -800, 2000, 2000}, &view->Owner())->GetRect();
        view->inertia = false;
        return view;
    }

    // Centred content has an anchored position of (200, 200), so this is zero until something
    // scrolls. It can reach (2000 - 400) / 2 = 800 each way.
    static Vector2 Moved(Ref<ScrollView> view) { return view->content->AnchoredPosition() - 200.0f; }

    Ref<SceneObject> object = Panel("Object", {100, 100, 200, 200});
    std::vector<std::string> notes;
};

} // namespace

TEST_F(Listeners, ALongPressFiresOnceInRealTimeAndSwallowsItsClick)
{
    const Ref<UIEventListener> listener = UIEventListener::Get(object, 1);
    // Asking again returns the component that is already there, and the later sound number
    // replaces the first.
    EXPECT_TRUE(UIEventListener::Get(object, 7) == listener);
    EXPECT_EQ(listener->mSoundId, 7);
    listener->onEnter = Note("enter");
    listener->onDown = Note("down");
    listener->onPressDown = Note("press down");
    listener->onLongPressDown = Note("hold");
    listener->onLongPress = Note("long");
    listener->onUp = Note("up");
    listener->onPressUp = Note("press up");
    listener->onClick = Note("click");
    listener->onExit = Note("exit");
    // Game time stands still, so the presses below can only grow long if they are measured in real
    // time.
    Time::timeScale = 0;

    pointer.Press(object);
    Step(10, 0.15f); // Held at 0.6 and 0.75 seconds, and long at 0.9.
    pointer.Release();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("enter", "down", "press down", "hold", "hold", "long", "up", "press up", "exit"));

    // The long press swallowed its own click only: a short tap clicks again.
    pointer.Tap(object);
    EXPECT_THAT(TakeNotes(), ElementsAre("enter", "down", "press down", "up", "press up", "click", "exit"));
}

TEST_F(Listeners, APressEndsWhenThePointerLeavesOrTheObjectIsHidden)
{
    const Ref<UIEventListener> listener = UIEventListener::Get(object);
    listener->onLongPressDown = Note("hold");

    pointer.Press(object);
    Step(6, 0.2f);
    // Without an onLongPress listener the hold event does not stop at the long press: it comes at
    // 0.6, 0.8, 1.0 and 1.2 seconds.
    EXPECT_EQ(TakeNotes().size(), 4u);
    pointer.MoveBy({500, 0});
    Step(6, 0.2f);
    pointer.Release();

    // The release comes while the object is hidden, so hiding has to end the press. Otherwise the
    // object would count as held once it is shown again.
    pointer.Press(object);
    object->SetActive(false);
    pointer.Release();
    object->SetActive(true);
    Step(6, 0.2f);

    // Here the listener hides its own object in the middle of the press.
    listener->onDown = [](Ref<SceneObject> go) { go->SetActive(false); };
    pointer.Tap(object);
    object->SetActive(true);
    Step(6, 0.2f);
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(Listeners, ADragScrollsTheViewAboveAndIsNoClick)
{
    const auto view = MakeView<ScrollView>(canvas, {0, 0});
    object->SetParent(&view->content->Owner(), true);
    const Ref<UIEventListener> listener = UIEventListener::Get(object);
    listener->onClick = Note("click");
    listener->onDragStart = Note("start");
    listener->onDrag = Note("drag");
    listener->onDragEnd = Note("end");

    pointer.Drag({200, 200}, {200, 260}, 2);
    // The first move of 30 starts the drag and the second scrolls, so a travel of 60 moves the
    // view by 30.
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "drag", "drag", "end"));
    EXPECT_EQ(Moved(view), Vector2(0, 30));

    // With dragging off, start and end are still reported, but the drag event is not and the view
    // stays where it was.
    listener->isDragEnable = false;
    pointer.Drag({200, 200}, {200, 260}, 2);
    EXPECT_THAT(TakeNotes(), ElementsAre("start", "end"));
    EXPECT_EQ(Moved(view), Vector2(0, 30));
}

TEST_F(Listeners, TheRelayReportsEveryKindOfEventUntilItIsRemoved)
{
    Device::Current().platform = PlatformKind::Linux;
    EXPECT_FALSE(EventRelayListener::GetListener(nullptr));
    EventRelayListener::RemoveListener(object);
    const Ref<EventRelayListener> relay = EventRelayListener::GetListener(object);
    EXPECT_TRUE(EventRelayListener::GetListener(object) == relay);
    // Listed in the order in which the input below raises them, so the table also supplies the
    // expected sequence. Unlike UIEventListener, the relay reports a click even after a drag.
    const std::pair<EventRelayListener::Event&, const char*> events[] = {
        {relay->onEnter, "enter"},       {relay->onDown, "down"},     {relay->onInitializePotentialDrag, "maybe"},
        {relay->onBeginDrag, "begin"},   {relay->onDrag, "drag"},     {relay->onUp, "up"},
        {relay->onClick, "click"},       {relay->onDrop, "drop"},     {relay->onEndDrag, "end"},
        {relay->onScroll, "scroll"},     {relay->onSelect, "select"}, {relay->onUpdateSelected, "selected"},
        {relay->onMove, "move"},         {relay->onSubmit, "submit"}, {relay->onCancel, "cancel"},
        {relay->onDeselect, "deselect"}, {relay->onExit, "exit"}};
    std::vector<std::string> expected;
    for (const auto& [event, name] : events)
    {
        event.Add(Note(name));
        expected.emplace_back(name);
    }

    pointer.Drag({150, 150}, {200, 200}, 1);
    Input::FeedScroll({0, 1});
    Step();
    UiEventRouter::Current()->Select(object);
    for (const Key key : {Key::Up, Key::Submit, Key::Back})
        Input::FeedKey(key, true);
    Step();
    UiEventRouter::Current()->Select(nullptr);
    pointer.MoveBy({500, 0});
    EXPECT_EQ(notes, expected);

    EventRelayListener::RemoveListener(object);
    // The relay outlives the call that removes it and is gone after the next frame.
    EXPECT_TRUE(relay);
    Step();
    EXPECT_FALSE(relay);
}

TEST_F(Listeners, AnInnerViewTakesSidewaysDragsAndHandsOthersToTheOuter)
{
    const auto outer = MakeView<ScrollView>(canvas, {0, 0});
    // The outer content starts at -800, so 800 puts the inner view at the screen's (0, 0), exactly
    // over the outer view.
    const auto inner = MakeView<ScrollViewExpand>(&outer->content->Owner(), {800, 800});
    inner->Init(outer);
    const auto drag = [&](Vector2 second, Vector2 third)
    {
        pointer.Press({100, 100});
        pointer.MoveBy({20, 20});
        pointer.MoveBy({5, 5}); // Exactly diagonal, so nothing is decided.
        pointer.MoveBy(second);
        pointer.MoveBy(third);
        pointer.Release();
    };

    // The first move of 20 starts the drag, and everything after it counts, the undecided part
    // too: 5 + 15 + 0 across and 5 + 5 + 50 up. Once the view is chosen, the steep last move does
    // not change it.
    drag({15, 5}, {0, 50});
    EXPECT_EQ(Moved(inner), Vector2(20, 60));
    EXPECT_EQ(Moved(outer), Vector2(0, 0));

    drag({5, 15}, {50, 0});
    EXPECT_EQ(Moved(inner), Vector2(20, 60));
    EXPECT_EQ(Moved(outer), Vector2(60, 20));

    // Content this far out springs back to its limit of 800 only if no drag is holding it.
    inner->content->SetAnchoredPosition({5000, 200});
    StepSeconds(2);
    EXPECT_NEAR(Moved(inner).x, 800, 0.1f) << "the view that was not chosen is not left dragging";

    // The inner view can no longer go sideways, so this drag goes to the outer one: 60 + 20 across
    // and 20 + 10 up.
    inner->horizontal = false;
    drag({15, 5}, {0, 0});
    EXPECT_EQ(Moved(outer), Vector2(80, 30));
}

TEST_F(Listeners, ALockedViewMovesOnlyByCode)
{
    const auto view = MakeView<ScrollViewExt>(canvas, {0, 0});
    pointer.Drag({100, 100}, {300, 300});
    EXPECT_EQ(Moved(view), Vector2(0, 0));
    view->SetNormalizedPosition({0, 1});
    // Zero across shows the content's left edge and one shows its top, so the content moves right
    // and down by the full 800.
    EXPECT_EQ(Moved(view), Vector2(800, -800));
}
