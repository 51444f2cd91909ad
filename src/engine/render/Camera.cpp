/*
 * Converts points between world, viewport and screen, builds the matrices for drawing and keeps
 * the list of enabled cameras. PixelRect gives the aspect, the aspect gives ViewSizeAt its width,
 * and both the projection and the point conversions rest on ViewSizeAt, so that a converted point
 * agrees with the picture.
 */
#include "engine/render/Camera.h"

#include "engine/base/Device.h"
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderRevision.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine
{
namespace
{

std::vector<Camera*> s_enabledCameras;

// Keeps a size or a distance fit to divide by.
float AwayFromZero(float value)
{
    // Larger values keep their sign; anything nearer to zero, and NaN, becomes +0.00001.
    constexpr float Least = 1e-5f;
    return std::abs(value) >= Least ? value : Least;
}

} // namespace

ENGINE_REGISTER_TYPE(Camera);

Ref<Camera> Camera::Main()
{
    const auto found = std::ranges::find_if(s_enabledCameras, &Camera::isMain);
    return found == s_enabledCameras.end() ? nullptr : *found;
}

const std::vector<Camera*>& Camera::All()
{
    return s_enabledCameras;
}

Rect Camera::PixelRect() const
{
    const Device& device = Device::Current();
    // On a target of 1920 by 1080, the viewport {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
    const Vector2 size = target ? target->Size() : Vector2(device.screenWidth, device.screenHeight);
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    return AwayFromZero(pixels.width) / AwayFromZero(pixels.height);
}

Matrix4 Camera::ViewMatrix() const
{
    // The conjugate undoes a unit rotation, so the matrix takes a point p to back * p - back *
    // position.
    const Quaternion back = glm::conjugate(GetTransform().Rotation());
    return Compose(back * -GetTransform().Position(), back, Vector3(1));
}

Matrix4 Camera::ProjectionMatrix() const
{
    // A perspective frustum needs a near plane in front of the camera; an orthographic one may
    // start at it or behind it. The matrix divides by far minus near, hence the added 0.01.
    const float nearest = orthographic ? nearPlane : std::max(nearPlane, 1e-3f);
    const float farthest = std::max(farPlane, nearest + 0.01f);
    const Vector2 half = ViewSizeAt(nearest) / 2.0f;
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

Vector2 Camera::ViewSizeAt(float distance) const
{
    // With a field of view of 90, the height at distance 10 is 2 * 10 * tan(45°) = 20. An
    // orthographic camera ignores the distance: size 5 gives height 10.
    const float halfAngle = glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) / 2;
    const float height = 2 * AwayFromZero(orthographic ? orthographicSize : distance * std::tan(halfAngle));
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToViewport(Vector3 world) const
{
    const Vector3 seen = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
    // The centre of the view is 0.5. Behind a perspective camera the size is negative, so x and y
    // come out mirrored; the negative z tells such points apart.
    return {Vector2(seen) / ViewSizeAt(seen.z) + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const
{
    // Undoes WorldToViewport: at a view height of 20, y = 0.75 lies 5 units above the centre.
    const Vector3 seen((Vector2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::ViewportToScreen(Vector3 point) const
{
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::ScreenToViewport(Vector3 point) const
{
    const Rect pixels = PixelRect();
    return {(point.x - pixels.x) / AwayFromZero(pixels.width), (point.y - pixels.y) / AwayFromZero(pixels.height),
            point.z};
}

void Camera::Render() const
{
    if (!target)
        throw Error(Format("The camera '{0}' has no target to draw into.", Owner().Path()));
    // Static, so that its buffers are reused. A Render from within Submit would clear the list
    // being collected.
    static DrawList list;
    DrawSource::PrepareAll();
    list.Collect(this);
    Paint(target.get(), View::Of(*this), list.Calls());
    RenderRevision::Advance();
}

void Camera::DeclareFields(Fields& fields)
{
    fields.Add("isMain", isMain).Add("depth", depth).Add("layerMask", layerMask).Add("viewport", viewport);
    fields.Add("clears", clears).Add("background", background);
    fields.Add("orthographic", orthographic).Add("orthographicSize", orthographicSize).Add("fieldOfView", fieldOfView);
    fields.Add("nearPlane", nearPlane).Add("farPlane", farPlane);
}

void Camera::OnEnabled()
{
    s_enabledCameras.push_back(this);
}

void Camera::OnDisabled()
{
    // Keeps the order of the others, on which Main and All depend.
    std::erase(s_enabledCameras, this);
}

} // namespace Engine
