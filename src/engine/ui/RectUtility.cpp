/*
 * Converts between the screen, the world and a rectangle's own space. A screen point becomes a
 * ray, which Intersect meets with the plane of a transform's x and y axes; ContainsScreenPoint
 * then tests the result against the rectangle. Boxes are made by converting the four corners and
 * enclosing them.
 */
#include "engine/ui/RectUtility.h"

#include "engine/render/Camera.h"

namespace Engine
{
namespace
{

// All four corners are needed, since after a rotation any of them may be the outermost.
Bounds BoundsOfCorners(const Rect& rect, const auto& convert)
{
    const Vector3 first = convert(Vector3(rect.Min(), 0));
    Bounds bounds{first, first};
    for (const Vector2& corner : {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        bounds.Encapsulate(convert(Vector3(rect.Min() + rect.Size() * corner, 0)));
    return bounds;
}

} // namespace

std::optional<Vector2> RectUtility::ScreenToLocal(const UiRect& rect, Vector2 screenPoint, Ref<Camera> camera)
{
    return Intersect(rect.GetTransform(), ScreenRay(screenPoint, camera));
}

bool RectUtility::ContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, Ref<Camera> camera)
{
    const std::optional<Vector2> local = ScreenToLocal(rect, screenPoint, camera);
    return local && rect.LocalRect().Contains(*local);
}

Ray RectUtility::ScreenRay(Vector2 screenPoint, Ref<Camera> camera)
{
    // Without a camera, screen pixels serve as world units and the ray runs along z.
    if (!camera)
        return {{screenPoint, 0}, {0, 0, 1}};
    const Vector3 origin = camera->ScreenToWorld({screenPoint, camera->nearPlane});
    return {origin, Normalized(camera->ScreenToWorld({screenPoint, camera->farPlane}) - origin)};
}

std::optional<Vector2> RectUtility::Intersect(const Transform& space, const Ray& ray)
{
    // Solved with the x and y axes alone, since the z scale may be 0.
    const Matrix4& pose = space.LocalToWorld();
    // Each cross product is at right angles to the ray and to one axis, so a dot product with it
    // leaves only the other axis's share.
    const Vector3 acrossX = glm::cross(ray.direction, Vector3(pose[0]));
    const Vector3 acrossY = glm::cross(Vector3(pose[1]), ray.direction);
    const float determinant = glm::dot(Vector3(pose[0]), acrossY);
    // Zero when the ray runs along the plane, or when the x or y axis has no length.
    if (determinant == 0)
        return std::nullopt;
    const Vector3 offset = ray.origin - Vector3(pose[3]);
    // With no camera, a pose at (100, 50) and an x scale of 2, the screen point (120, 60) gives
    // (20, 20) / 2, which is (10, 10).
    return Vector2(glm::dot(offset, acrossY), glm::dot(offset, acrossX)) / determinant;
}

Rect RectUtility::WorldBox(const Transform& space, const Rect& local)
{
    const Bounds bounds = BoundsOfCorners(local, [&](Vector3 corner) { return space.TransformPoint(corner); });
    return Rect::FromMinMax(bounds.min, bounds.max);
}

Bounds RectUtility::RelativeBounds(const Transform& space, const UiRect& rect)
{
    const Transform& own = rect.GetTransform();
    // The way through the world rounds more, which shows in very long lists.
    if (rect.Owner().Parent().Get() == &space.Owner())
    {
        // The local pose of a direct child already leads into the coordinates of space, so the
        // world can be left out.
        const Matrix4 pose = Compose(own.LocalPosition(), own.LocalRotation(), own.LocalScale());
        return BoundsOfCorners(rect.LocalRect(), [&](Vector3 corner) { return TransformPoint(pose, corner); });
    }
    return BoundsOfCorners(rect.LocalRect(),
                           [&](Vector3 corner) { return space.InverseTransformPoint(own.TransformPoint(corner)); });
}

} // namespace Engine
