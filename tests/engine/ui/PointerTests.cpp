/*
 * Lays panels on a test canvas, sends taps, drags and touches at them, and checks which objects
 * receive which events and in what order. The watchers write into one list of the fixture, so the
 * order across several objects can be compared in a single expectation. Emptying that list between
 * gestures keeps an expectation to one gesture. The tests of hits send no events and ask only what
 * lies under a point, topmost first.
 */
#include "engine/base/Device.h"
#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneRaycaster.h"
#include "engine/ui/UiEventRouter.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRaycaster.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace
{

/// Writes its events into a list that several may share.
struct EventNotes : SceneComponent
{
    // The note is written before the callback runs, so a callback that throws or destroys its own
    // component still leaves its event in the list.
    void Note(const std::string& event) const
    {
        notes->push_back(Owner().name + " " + event);
        after(event);
    }

    // Not owned. It has to point at a living list before the first event arrives.
    std::vector<std::string>* notes = nullptr;
    // Called after each note, even where no test has assigned it, so an empty Delegate must be
    // callable.
    Delegate<void(const std::string&)> after;
};

struct TapNotes : EventNotes, HoverHandler, PressHandler, ClickHandler
{
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct DragNotes : EventNotes, DragHandler
{
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    // The delta is that of one move, cut to a whole number: 40 pixels in two moves give "drag 20"
    // twice.
    void OnDrag(const PointerEvent& event) override { Note("drag " + std::to_string(TruncateToInt(event.delta.x))); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct LeftHalfFilter : SceneComponent, RaycastFilter
{
    bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera>) override { return screenPoint.x < 50; }
};

class PointerRouting : public Testing::UiTest
{
protected:
    // Works for any component with a notes pointer, and sets it at once so that no event can come
    // before the list.
    template <class T>
    Ref<T> Watch(Ref<SceneObject> object)
    {
        const Ref<T> watcher = object->AddComponent<T>();
        watcher->notes = &notes;
        return watcher;
    }

    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
};

} // namespace

TEST_F(PointerRouting, ATapBubblesToTheNearestHandlerAndHoverReachesAll)
{
    const auto outer = Panel("outer", {0, 0, 300, 300});
    const auto inner = Panel("inner", {0, 0, 200, 200}, outer);
    Panel("label", {0, 0, 100, 100}, inner);
    Watch<TapNotes>(outer);
    Watch<TapNotes>(inner);

    // The label has no handler, so the press climbs to inner and stops there, while enter and exit
    // reach both ancestors from the inside out. The exits follow the click because a lifted finger
    // is over nothing.
    pointer.Tap({50, 50});
    EXPECT_THAT(TakeNotes(), ElementsAre("inner enter", "outer enter", "inner down", "inner up", "inner click",
                                         "inner exit", "outer exit"));

    pointer.Drag({50, 50}, {150, 150}, 1); // From the label onto the handler itself.
    EXPECT_THAT(TakeNotes(), testing::Contains("inner click"));

    // The release at 250 is outside inner, which ends at 200, but still within outer. Inner is
    // left first and still gets the up of its press, but nobody gets a click.
    pointer.Drag({50, 50}, {250, 250}, 1);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("inner enter", "outer enter", "inner down", "inner exit", "inner up", "outer exit"));
}

TEST_F(PointerRouting, ADragCancelsTheClickOnlyWhenAnotherObjectHandlesIt)
{
    const auto list = Panel("list", {0, 0, 500, 500});
    const auto row = Panel("row", {0, 0, 500, 100}, list);
    Watch<DragNotes>(list);
    Watch<TapNotes>(row);

    // Nine pixels are too few to begin a drag, so this still counts as a tap.
    pointer.Drag({50, 50}, {59, 50}, 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("row enter", "row down", "row up", "row click", "row exit"));

    // The list takes the drag and the row had the press, so the row gets its up as soon as the
    // drag begins, and no click at the end.
    pointer.Drag({50, 50}, {90, 50}, 2);
    EXPECT_THAT(TakeNotes(), ElementsAre("row enter", "row down", "list begin", "row up", "list drag 20",
                                         "list drag 20", "list end", "row exit"));

    // Now the row is the nearest handler of both press and drag. It keeps its press through the
    // drag and is clicked before the drag ends; the list hears nothing.
    Watch<DragNotes>(row);
    pointer.Drag({50, 50}, {90, 50}, 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("row enter", "row down", "row begin", "row drag 40", "row up", "row click",
                                         "row end", "row exit"));
}

TEST_F(PointerRouting, FingersAreIndependentAndACancelledOneDoesNotClick)
{
    Watch<TapNotes>(Panel("a", {0, 0, 100, 100}));
    Watch<TapNotes>(Panel("b", {200, 0, 100, 100}));
    Input::FeedTouch(3, TouchPhase::Began, {50, 50});
    Input::FeedTouch(7, TouchPhase::Began, {250, 50});
    // The third finger lands in the gap between the panels, which cover x from 0 to 100 and from
    // 200 to 300.
    Input::FeedTouch(8, TouchPhase::Began, {150, 50});
    Step();
    EXPECT_TRUE(UiEventRouter::Current()->IsPointerOverObject(7));
    EXPECT_FALSE(UiEventRouter::Current()->IsPointerOverObject(8));

    notes.clear();
    // Both fingers end in the same step. The cancelled one gives up and exit but no click.
    Input::FeedTouch(3, TouchPhase::Canceled, {50, 50});
    Input::FeedTouch(7, TouchPhase::Ended, {250, 50});
    Step();
    EXPECT_THAT(notes, ElementsAre("a up", "a exit", "b up", "b click", "b exit"));
}

TEST_F(PointerRouting, TheMouseHoversAndNoticesWhatMovesUnderIt)
{
    Device::Current().platform = PlatformKind::Linux;
    const auto panel = Panel("panel", {100, 100, 100, 100});
    Watch<TapNotes>(panel);

    pointer.Tap({150, 150});
    EXPECT_THAT(TakeNotes(), ElementsAre("panel enter", "panel down", "panel up", "panel click"));
    EXPECT_TRUE(UiEventRouter::Current()->IsPointerOverObject());

    // Only the panel moves. The exit must come from looking again under a resting pointer, not
    // from new input.
    panel->GetRect()->SetAnchoredPosition({900, 900});
    Step();
    EXPECT_THAT(notes, ElementsAre("panel exit"));
}

TEST_F(PointerRouting, AHandlerMayFailOrDestroyAnything)
{
    const auto panel = Panel("panel", {0, 0, 100, 100});
    const auto first = Watch<TapNotes>(panel);
    const auto second = Watch<TapNotes>(panel);
    // The error at "enter" must not keep the second watcher from its own "enter". At "down" the
    // first destroys itself while the event is still being handed out, and the second must get it
    // all the same.
    first->after = [&](const std::string& event)
    {
        if (event == "enter")
            throw Error("broken handler");
        first->DestroyNow();
    };
    second->after = [&](const std::string& event)
    {
        if (event != "up")
            return;
        // The pressed object and the router both vanish inside the up, so neither click nor exit
        // may follow.
        canvas->DestroyNow();
        UiEventRouter::Current()->Owner().DestroyNow();
    };

    pointer.Tap({50, 50});
    EXPECT_THAT(notes, ElementsAre("panel enter", "panel enter", "panel down", "panel down", "panel up"));
    EXPECT_TRUE(log.Has("broken handler"));
}

TEST_F(PointerRouting, HitsFollowTheDrawingOrder)
{
    const auto first = Panel("first", {0, 0, 100, 100});
    const auto second = Panel("second", {0, 0, 100, 100});
    EXPECT_EQ(HitAt({50, 50}), "second");
    // Siblings are drawn in order, so the last one lies on top and is hit first.
    first->SetAsLastSibling();
    EXPECT_EQ(HitAt({50, 50}), "first");

    const Ref<Canvas> nested = second->AddComponent<Canvas>();
    nested->sortingOrder = 5;
    // The sorting order has no effect until the nested canvas overrides the sorting.
    EXPECT_EQ(HitAt({50, 50}), "first");
    nested->SetOverrideSorting(true);
    EXPECT_EQ(UiEventRouter::Current()->RaycastAll({50, 50}).size(), 1u) << "it has no raycaster";
    second->AddComponent<UiRaycaster>();
    EXPECT_EQ(HitAt({50, 50}), "second");
    // Below the outer canvas now, so first covers it again.
    nested->sortingOrder = -1;
    EXPECT_EQ(HitAt({50, 50}), "first");

    first->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(HitAt({50, 50}), "second");
    // A disabled canvas takes its graphics out of the hits, and first no longer takes part, so
    // nothing is left.
    nested->SetEnabled(false);
    EXPECT_EQ(HitAt({50, 50}), "");
}

TEST_F(PointerRouting, FiltersGroupsAndMasksCoverDescendants)
{
    Panel("behind", {0, 0, 400, 400});
    const auto parent = Place("parent", {0, 0, 100, 100});
    Panel("child", {0, 0, 200, 200}, parent);
    // The child reaches beyond its parent, and without a mask the part outside can be hit: y 150
    // is above the parent's 100.
    EXPECT_EQ(HitAt({20, 150}), "child");

    parent->AddComponent<UiMask>();
    EXPECT_EQ(HitAt({20, 150}), "behind");
    EXPECT_EQ(HitAt({80, 80}), "child");

    // The filter sits on the parent but also decides for the child: x 80 is refused, x 20 passes.
    parent->AddComponent<LeftHalfFilter>();
    EXPECT_EQ(HitAt({80, 80}), "behind");
    EXPECT_EQ(HitAt({20, 80}), "child");

    parent->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(HitAt({20, 80}), "behind");
}

TEST_F(PointerRouting, TheHitAreaTurnsAndScalesWithItsObjectEvenWithoutDepth)
{
    Transform& bar = Panel("bar", {400, 490, 200, 20})->GetTransform();
    bar.SetLocalEulerAngles({0, 0, 45});
    // The bar is now 400 long and 20 thick about its centre (500, 500). Its end lies 200 cos 45° =
    // 141 further on each axis, so 635 is inside and 648 outside. The z scale of 0 leaves the full
    // matrix without an inverse, yet the hit must be found.
    bar.SetLocalScale({2, 1, 0});
    EXPECT_EQ(HitAt({635, 635}), "bar");
    EXPECT_EQ(HitAt({648, 648}), "");
    // This point lies on the other diagonal and would be hit if the bar turned the wrong way.
    EXPECT_EQ(HitAt({550, 450}), "");

    bar.SetLocalScale({0, 0, 0});
    EXPECT_EQ(HitAt({500, 500}), "");
}

TEST_F(PointerRouting, SceneTargetsLieBehindTheGraphicsNearestFirst)
{
    const Ref<Camera> camera = Add<Camera>();
    camera->Owner().AddComponent<SceneRaycaster>();
    Add<BoxCollider>("far")->center = {0, 0, 20};
    Add<BoxCollider>("near")->center = {0, 0, 10};
    Add<BoxCollider>("aside")->center = {3, 0, 10};
    Add<BoxCollider>("behind the camera")->center = {0, 0, -10};
    Panel("panel", {900, 500, 100, 100});

    std::vector<std::string> names;
    for (const RaycastHit& hit : UiEventRouter::Current()->RaycastAll({960, 540}))
        names.push_back(hit.object->name);
    EXPECT_THAT(names, ElementsAre("panel", "near", "far"));
    // 3 / 5.77 = 0.52, and 0.52 of 540 pixels is 281. The panel ends at x 1000 and is not in the
    // way.
    EXPECT_EQ(HitAt({960 + 281, 540}), "aside"); // 3 / (10 tan 30°) of half the height.
}

TEST_F(PointerRouting, AHandlerThatRemovesAnEarlierComponentHidesNoEventFromTheNext)
{
    const auto button = Panel("button", {0, 0, 100, 100});
    const auto earlier = button->AddComponent<CanvasGroup>();
    Watch<TapNotes>(button)->after = [&](const std::string& event)
    {
        // Removing a component that stands before both watchers moves them up by one during the
        // click. A walk by plain index would then skip the second watcher.
        if (event == "click")
            earlier->DestroyNow();
    };
    Watch<TapNotes>(button);

    pointer.Tap(button);
    EXPECT_EQ(std::ranges::count(notes, "button click"), 2);
}
