/*
 * Turns the steps of one pointer into events for handlers. Press picks the press, click and drag
 * targets from the hit that MoveTo stored last, so MoveTo has to come first. MoveTo also feeds
 * Hover and Drag, and Release sends the closing events and forgets the targets. End is a Release
 * with nothing under the pointer.
 */
#include "engine/ui/PointerTracker.h"

#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEventRouter.h"

#include <algorithm>

namespace Engine
{

void PointerTracker::Begin(int pointerId, Vector2 position)
{
    m_inUse = true;
    m_event = {.pointerId = pointerId, .position = position};
}

void PointerTracker::MoveTo(Vector2 position, const RaycastHit& hit)
{
    m_event.delta = position - m_event.position;
    m_event.position = position;
    // The new hit is stored before Hover runs, so that its events carry it. A change of camera
    // alone does not count as a new hover.
    if (std::exchange(m_event.hit, hit).object != hit.object)
        Hover(hit.object);
    if (m_dragTarget && m_event.delta != Vector2())
        Drag();
}

void PointerTracker::Press()
{
    const Ref<SceneObject> object = m_event.hit.object;
    m_event.pressed = true;
    m_event.pressPosition = m_event.position;
    m_event.pressCamera = m_event.hit.camera;
    m_pressTarget = FindHandler<PressHandler>(object);
    m_clickTarget = FindHandler<ClickHandler>(object);
    m_dragTarget = FindHandler<DragHandler>(object);

    // A press away from the selected object clears the selection, before OnPointerDown gets to
    // run.
    if (const Ref<UiEventRouter> router = UiEventRouter::Current())
        if (FindHandler<SelectionHandler>(object) != router->Selected())
            router->Select(nullptr);
    SendEvent(m_pressTarget, &PressHandler::OnPointerDown, m_event);
    SendEvent(m_dragTarget, &DragHandler::OnInitializePotentialDrag, m_event);
}

void PointerTracker::Release()
{
    if (!std::exchange(m_event.pressed, false))
        return;
    // The targets are taken out before any event is sent, so that a handler finds none left from
    // this press.
    const Ref<SceneObject> clickTarget = std::exchange(m_clickTarget, nullptr);
    const Ref<SceneObject> dragTarget = std::exchange(m_dragTarget, nullptr);

    SendEvent(std::exchange(m_pressTarget, nullptr), &PressHandler::OnPointerUp, m_event);
    // A click needs the release to find the same handler as the press did. Drag may have emptied
    // the target by then.
    if (FindHandler<ClickHandler>(m_event.hit.object) == clickTarget)
        SendEvent(clickTarget, &ClickHandler::OnPointerClick, m_event);
    if (m_event.dragging)
    {
        SendEvent(FindHandler<DropHandler>(m_event.hit.object), &DropHandler::OnDrop, m_event);
        SendEvent(dragTarget, &DragHandler::OnEndDrag, m_event);
        m_event.dragging = false;
    }
}

void PointerTracker::Scroll(Vector2 steps)
{
    m_event.scrollDelta = steps;
    SendEvent(FindHandler<ScrollHandler>(m_event.hit.object), &ScrollHandler::OnScroll, m_event);
    m_event.scrollDelta = {};
}

void PointerTracker::End()
{
    m_inUse = false;
    // Must come before Release, which would otherwise find a click or drop handler under the
    // pointer that has gone.
    m_event.hit = {};
    Release();
    Hover(nullptr);
}

void PointerTracker::Hover(Ref<SceneObject> object)
{
    std::vector<Ref<SceneObject>> now;
    for (Ref<SceneObject> each = object; each; each = each->Parent())
        now.push_back(each);
    // Objects in both lists hear nothing: going from one child to its sibling sends an exit and an
    // enter, but leaves their parent alone.
    const std::vector<Ref<SceneObject>> before = std::exchange(m_hovered, now);

    for (const Ref<SceneObject>& each : before)
        if (std::ranges::find(now, each) == now.end())
            SendEvent(each, &HoverHandler::OnPointerExit, m_event);
    for (const Ref<SceneObject>& each : now)
        if (std::ranges::find(before, each) == before.end())
            SendEvent(each, &HoverHandler::OnPointerEnter, m_event);
}

void PointerTracker::Drag()
{
    if (!m_event.dragging)
    {
        if (!HasLeftThePress())
            return;
        m_event.dragging = true;
        SendEvent(m_dragTarget, &DragHandler::OnBeginDrag, m_event);
        // A drag taken up by another object calls off the click and ends the press early, as when
        // a list starts to scroll under a pressed button. An object that handles both itself keeps
        // them.
        if (m_clickTarget != m_dragTarget)
            m_clickTarget = nullptr;
        if (m_pressTarget != m_dragTarget)
            SendEvent(std::exchange(m_pressTarget, nullptr), &PressHandler::OnPointerUp, m_event);
    }
    SendEvent(m_dragTarget, &DragHandler::OnDrag, m_event);
}

bool PointerTracker::HasLeftThePress() const
{
    // The way is measured from where the press began, not from the last position, so slow movement
    // adds up to a drag too.
    const DragHandler* const handler = m_dragTarget->FindComponent<DragHandler>();
    return (handler && handler->DragsAtOnce()) ||
           glm::distance(m_event.position, m_event.pressPosition) >= UiEventRouter::DragThreshold;
}

} // namespace Engine
