#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

/// Draws what lies along its object's z axis. Scale plays no part.
///
/// A screen point is in pixels and a viewport point runs from 0 to 1 across the camera's picture, both from the
/// bottom left. Their z is the distance in front of the camera, in world units.
class Camera final : public SceneComponent
{
public:
    /// The first enabled camera with `isMain`, or empty.
    static Ref<Camera> Main();

    /// Those that are enabled, in the order they were.
    static const std::vector<Camera*>& All();

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1); }

    /// The viewport in pixels of the target or the screen. It may reach beyond them.
    Rect PixelRect() const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// The width and height, in world units, of what it sees at this distance.
    Vector2 ViewSizeAt(float distance) const;

    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const;
    Vector3 ScreenToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }

    /// Draws into `target` now, enabled or not. Throws without one.
    void Render() const;

    void DeclareFields(Fields& fields) override;

    bool isMain = false;

    /// Cameras with a lower depth draw first.
    float depth = 0;
    std::uint32_t layerMask = UINT32_MAX;

    /// As fractions of the target or the screen.
    Rect viewport{0, 0, 1, 1};

    /// Whether it fills its viewport with `background` first, or draws over what is there.
    bool clears = true;
    Color background = Colors::Black;

    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view.
    float fieldOfView = 60;     ///< From bottom to top.
    float nearPlane = 0.3f;
    float farPlane = 1000;

    /// Empty means the screen.
    std::shared_ptr<RenderTexture> target;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
