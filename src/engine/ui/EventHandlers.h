#pragma once

#include "engine/ui/PointerEvent.h"

// A component takes UI events by deriving from these as well. An event goes to the nearest object, from the one hit
// upwards, that has an enabled handler of its kind, and there to all such handlers.
namespace Engine
{

/// Unlike the others, these reach every handler above the object hit.
class HoverHandler
{
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class PressHandler
{
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}

    /// Wherever the pointer is by then; also when another object begins to drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler
{
public:
    virtual ~ClickHandler() = default;

    /// Pressed and released over this handler, and no other object was dragged between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler
{
public:
    virtual ~DragHandler() = default;

    /// At the press that may become a drag.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Whether the first move begins the drag, however small it is.
    virtual bool DragsAtOnce() const { return false; }
};

class DropHandler
{
public:
    virtual ~DropHandler() = default;

    /// A drag ends over this handler.
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class ScrollHandler
{
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

class SelectionHandler
{
public:
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    /// Every frame while it is selected.
    virtual void OnUpdateSelected() {}
};

/// The arrow keys, Return and Escape. They reach the selected object only.
class NavigationHandler
{
public:
    virtual ~NavigationHandler() = default;

    /// `direction` is one of the four unit vectors.
    virtual void OnMove(Vector2 /*direction*/) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
};

} // namespace Engine
