#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/ui/PointerEvent.h"

namespace Engine
{

class PointerTracker;

/// Turns touches, the mouse and keys into the events of EventHandlers.h. A scene needs one; of several, the first
/// enabled does the work. An error from a handler is logged, and routing goes on.
class UiEventRouter : public SceneComponent
{
public:
    /// The pixels a pressed pointer travels before it drags.
    static constexpr float DragThreshold = 10;

    UiEventRouter();
    ~UiEventRouter() override;

    /// Empty when no router is enabled.
    static Ref<UiEventRouter> Current();

    /// For the frame loop, once the frame's input is known.
    static void RouteInput();

    /// Every target at a screen point, the one on top first: graphics, then the scene's.
    std::vector<RaycastHit> RaycastAll(Vector2 screenPoint) const;

    /// The first of those, found without making the list.
    static RaycastHit TopmostAt(Vector2 screenPoint);

    /// Whether this finger, or the mouse, was over a target when the frame's input was routed.
    bool IsPointerOverObject(int pointerId = PointerEvent::MouseId) const;

    bool IsPointerPressed(int pointerId) const;

    /// The object that takes the keys.
    Ref<SceneObject> Selected() const { return m_selected; }
    void Select(Ref<SceneObject> object);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    PointerTracker* FindPointer(int pointerId) const;
    PointerTracker& MovePointer(int pointerId, Vector2 position);
    void RouteTouches();
    void RouteMouse();
    void RouteKeys();

    std::vector<std::unique_ptr<PointerTracker>> m_pointers;
    Ref<SceneObject> m_selected;
};

} // namespace Engine
