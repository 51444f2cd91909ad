#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine
{

class Camera;
class SceneObject;

struct RaycastHit
{
    Ref<SceneObject> object; ///< Empty when nothing was hit.
    Ref<Camera> camera;      ///< The camera it is seen through; empty on an overlay canvas.
};

/// The state of one finger, or of the mouse with its left button. Positions are screen pixels.
struct PointerEvent
{
    static constexpr int MouseId = -1;

    int pointerId = MouseId; ///< A touch's finger id.
    Vector2 position;
    Vector2 delta; ///< Since the last event.
    Vector2 scrollDelta;
    RaycastHit hit; ///< What lies on top at `position`.

    Vector2 pressPosition;
    Ref<Camera> pressCamera; ///< The camera of the hit at which the press began.
    bool pressed = false;
    bool dragging = false;
};

} // namespace Engine
