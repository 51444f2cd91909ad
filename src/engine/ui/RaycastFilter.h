#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine
{

class Camera;

/// An enabled component that implements this may refuse hits on its object's graphic and on all graphics below it.
class RaycastFilter
{
public:
    virtual ~RaycastFilter() = default;

    /// False lets the pointer through. `eventCamera` is empty on an overlay canvas.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Ref<Camera> eventCamera) = 0;
};

} // namespace Engine
