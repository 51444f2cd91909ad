/*
 * Feeds device input to one router, the first that is enabled. RouteInput updates the selected
 * object, then routes touches, the mouse and keys in that order. Touches and mouse share one path:
 * MovePointer finds or starts a tracker and gives it the topmost hit, after which presses and
 * releases act on that tracker. Keys skip the pointers and go to the selected object.
 */
#include "engine/ui/UiEventRouter.h"

#include "engine/base/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerTracker.h"
#include "engine/ui/SceneRaycaster.h"

#include <algorithm>

namespace Engine
{
namespace
{

// In the order of enabling. When the front one is disabled, the next takes over.
std::vector<UiEventRouter*> s_enabledRouters;

} // namespace

ENGINE_REGISTER_TYPE(UiEventRouter);

// Defined here, where PointerTracker is a complete type, as destroying the trackers that
// `m_pointers` owns needs.
UiEventRouter::UiEventRouter() = default;
UiEventRouter::~UiEventRouter() = default;

Ref<UiEventRouter> UiEventRouter::Current()
{
    return s_enabledRouters.empty() ? nullptr : s_enabledRouters.front();
}

void UiEventRouter::RouteInput()
{
    UiEventRouter* const router = Current().Get();
    if (!router)
        return;
    SendEvent(router->m_selected, &SelectionHandler::OnUpdateSelected);
    router->RouteTouches();
    if (!Device::Current().IsPhone())
        router->RouteMouse();
    router->RouteKeys();
}

std::vector<RaycastHit> UiEventRouter::RaycastAll(Vector2 screenPoint) const
{
    std::vector<RaycastHit> hits;
    // Canvas hits come before those in the scene. Answering true asks for further hits, while
    // TopmostAt stops at the first with false.
    CanvasSystem::Raycast(screenPoint,
                          [&](const RaycastHit& hit)
                          {
                              hits.push_back(hit);
                              return true;
                          });
    std::ranges::copy(SceneRaycaster::RaycastAll(screenPoint), std::back_inserter(hits));
    return hits;
}

RaycastHit UiEventRouter::TopmostAt(Vector2 screenPoint)
{
    RaycastHit topmost;
    CanvasSystem::Raycast(screenPoint,
                          [&](const RaycastHit& hit)
                          {
                              topmost = hit;
                              return false;
                          });
    // The scene is only searched where no canvas was hit, so the interface covers it.
    if (topmost.object)
        return topmost;
    const std::vector<RaycastHit> inScene = SceneRaycaster::RaycastAll(screenPoint);
    return inScene.empty() ? RaycastHit() : inScene.front();
}

bool UiEventRouter::IsPointerOverObject(int pointerId) const
{
    const PointerTracker* const pointer = FindPointer(pointerId);
    return pointer && pointer->Event().hit.object.Id() != ObjectId(); // Even if the press has destroyed it.
}

bool UiEventRouter::IsPointerPressed(int pointerId) const
{
    const PointerTracker* const pointer = FindPointer(pointerId);
    return pointer && pointer->Event().pressed;
}

void UiEventRouter::Select(Ref<SceneObject> object)
{
    if (object == m_selected)
        return;
    // The selection is exchanged before the event is sent, because a handler may call Select
    // itself. If A's OnDeselect picks C while B is being selected, the inner call finishes with C,
    // and the check below keeps B from being told that it is selected.
    SendEvent(std::exchange(m_selected, object), &SelectionHandler::OnDeselect);
    if (object == m_selected)
        SendEvent(object, &SelectionHandler::OnSelect);
}

void UiEventRouter::OnEnabled()
{
    s_enabledRouters.push_back(this);
}

void UiEventRouter::OnDisabled()
{
    // The trackers are ended but stay in `m_pointers` for later use.
    std::erase(s_enabledRouters, this);
    for (const auto& pointer : m_pointers)
        pointer->End();
}

PointerTracker* UiEventRouter::FindPointer(int pointerId) const
{
    // Idle trackers are passed over, whatever id they hold.
    for (const auto& pointer : m_pointers)
        if (pointer->IsInUse() && pointer->Event().pointerId == pointerId)
            return pointer.get();
    return nullptr;
}

PointerTracker& UiEventRouter::MovePointer(int pointerId, Vector2 position)
{
    PointerTracker* pointer = FindPointer(pointerId);
    if (!pointer)
    {
        // An idle tracker is reused before a new one is made. Each is held by its own pointer, so
        // references to trackers stay good when the vector grows.
        const auto idle = std::ranges::find_if_not(m_pointers, &PointerTracker::IsInUse);
        pointer =
            (idle != m_pointers.end() ? *idle : m_pointers.emplace_back(std::make_unique<PointerTracker>())).get();
        pointer->Begin(pointerId, position);
    }
    // Done on every call, so a press or release that follows acts on what lies under the pointer
    // now.
    pointer->MoveTo(position, TopmostAt(position));
    return *pointer;
}

void UiEventRouter::RouteTouches()
{
    for (const Touch& touch : Input::Touches())
    {
        // Asked for each touch, since a handler may have disabled this router during the one
        // before.
        if (!IsActiveAndEnabled())
            return;
        PointerTracker& pointer = MovePointer(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Began)
            pointer.Press();
        if (touch.phase == TouchPhase::Ended)
            pointer.Release();
        // A canceled touch ends without a release. An ended one is released first, while its
        // tracker is still in use.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            pointer.End();
    }
}

void UiEventRouter::RouteMouse()
{
    if (!IsActiveAndEnabled())
        return;
    // The mouse is never ended here, so it keeps its tracker between presses.
    PointerTracker& pointer = MovePointer(PointerEvent::MouseId, Input::MousePosition());
    if (Input::WentDown(Key::MouseLeft))
        pointer.Press();
    // Comes after the press, so a click that starts and ends between two calls still arrives as a
    // press and a release.
    if (Input::WentUp(Key::MouseLeft))
        pointer.Release();
    if (Input::Scroll() != Vector2())
        pointer.Scroll(Input::Scroll());
}

void UiEventRouter::RouteKeys()
{
    const std::pair<Key, Vector2> arrows[] = {
        {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};
    // The selection is read anew for each key, so if one move changes it, the next key goes to the
    // new object.
    for (const auto& [key, direction] : arrows)
        if (Input::WentDown(key))
            SendEvent(m_selected, &NavigationHandler::OnMove, direction);
    if (Input::WentDown(Key::Submit))
        SendEvent(m_selected, &NavigationHandler::OnSubmit);
    if (Input::WentDown(Key::Back))
        SendEvent(m_selected, &NavigationHandler::OnCancel);
}

} // namespace Engine
