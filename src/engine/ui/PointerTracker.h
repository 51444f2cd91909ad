#pragma once

#include "engine/ui/PointerEvent.h"

#include <vector>

namespace Engine
{

/// Follows one pointer for the router, and sends the events that its steps amount to.
class PointerTracker
{
public:
    const PointerEvent& Event() const { return m_event; }

    /// Whether it stands for a pointer that is on the screen.
    bool IsInUse() const { return m_inUse; }
    void Begin(int pointerId, Vector2 position);

    /// Every frame, also when the pointer has not moved: what lies under it may have.
    void MoveTo(Vector2 position, const RaycastHit& hit);
    void Press();
    void Release();
    void Scroll(Vector2 steps);

    /// The pointer is gone. A press that is still held ends without a click.
    void End();

private:
    void Hover(Ref<SceneObject> object);
    void Drag();
    bool HasLeftThePress() const;

    PointerEvent m_event;
    bool m_inUse = false;
    std::vector<Ref<SceneObject>> m_hovered; // The object hit and all above it.
    Ref<SceneObject> m_pressTarget;
    Ref<SceneObject> m_clickTarget;
    Ref<SceneObject> m_dragTarget;
};

} // namespace Engine
