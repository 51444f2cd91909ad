#pragma once

#include "engine/scene/Ray.h"
#include "engine/scene/UiRect.h"

#include <optional>

namespace Engine
{

class Camera;

/// Between the screen and UI rectangles. An empty camera stands for an overlay canvas, whose world is the screen.
class RectUtility
{
public:
    /// The point of the rectangle's plane that shows at `screenPoint`, in the rectangle's own space. Nothing when
    /// the plane is seen edge on, or the x or y scale is 0.
    static std::optional<Vector2> ScreenToLocal(const UiRect& rect, Vector2 screenPoint, Ref<Camera> camera);

    static bool ContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, Ref<Camera> camera);

    /// The line of sight through a screen point.
    static Ray ScreenRay(Vector2 screenPoint, Ref<Camera> camera);

    /// Where `ray` meets the x-y plane of `space`, in that space.
    static std::optional<Vector2> Intersect(const Transform& space, const Ray& ray);

    /// The upright box in the world's x and y around `local`, a rectangle in the space of `space`.
    static Rect WorldBox(const Transform& space, const Rect& local);

    /// The box around the corners of `rect`, in the space of `space`.
    static Bounds RelativeBounds(const Transform& space, const UiRect& rect);
};

} // namespace Engine
