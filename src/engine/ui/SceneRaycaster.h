#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/ui/PointerEvent.h"

namespace Engine
{

/// Lets the pointer hit the box colliders that the camera on its object sees. They lie behind all graphics.
class SceneRaycaster : public SceneComponent
{
public:
    /// The colliders at a screen point: those of the camera on top first, and the nearest of these first.
    static std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);
};

} // namespace Engine
