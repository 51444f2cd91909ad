/*
 * Draws the player's eye to a target by shrinking a circle around it in the mask's material.
 * RefreshMask measures target and canvas in the canvas's local space and hands the shader the
 * centre and the starting radius. OnFrame then moves the radius toward the target's, and does
 * nothing until RefreshMask has found a material.
 */
#include "shell/ui/CircleGuidanceController.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"

#include <cmath>

namespace Zulmar::Hotfix
{

using namespace Engine;

namespace
{

/// One exact step of a critically damped spring.
float SpringToward(float value, float goal, float& velocity, float smoothingTime, float seconds)
{
    // The smoothing time must not be 0. With value 100, goal 0, no velocity, smoothing time 2 and
    // a step of 1 second, frequency is 1, drift 100 and decay about 0.368, which gives about 73.6.
    const float frequency = 2 / smoothingTime;
    const float decay = std::exp(-frequency * seconds);
    const float drift = (velocity + frequency * (value - goal)) * seconds;
    velocity = (velocity - frequency * drift) * decay;
    return goal + (value - goal + drift) * decay;
}

} // namespace

ENGINE_REGISTER_TYPE(CircleGuidanceController);

void CircleGuidanceController::SetTarget(Ref<UiRect> newTarget)
{
    target = newTarget;
    RefreshMask();
}

void CircleGuidanceController::RefreshMask()
{
    const Ref<Image> image = Owner().GetComponent<Image>();
    if (!canvas || !target || !image || !image->GetMaterial())
        return;
    const auto convert = [this](Vector3 world) { return WorldToCanvasPos(*canvas, world); };
    const std::array<Vector3, 4> corners = target->WorldCorners();
    const Vector2 center = convert({(corners[0].x + corners[3].x) / 2, (corners[0].y + corners[1].y) / 2, 0});
    // Half the diagonal, so the circle encloses the whole rectangle: a target of 60 by 80 gets a
    // radius of 50.
    _radius = glm::distance(convert(corners[0]), convert(corners[2])) / 2;
    // The circle starts wide enough to reach the farthest canvas corner. A current radius that is
    // larger still is kept.
    for (const Vector3& corner : canvas->GetRect().WorldCorners())
        _currentRadius = std::max(_currentRadius, glm::distance(convert(corner), center));

    _material = image->GetMaterial();
    _material->SetVector("_Center", {center, 0, 0});
    _material->SetFloat("_Slider", _currentRadius);
    // A shader knows a pixel's place in the world only.
    const Transform& space = canvas->GetTransform();
    _material->SetVector("_CanvasInWorld", {Vector2(space.Position()), Vector2(space.WorldScale())});
}

Vector2 CircleGuidanceController::WorldToCanvasPos(const Canvas& canvas, Vector3 world)
{
    // A point that cannot be converted becomes the origin of the canvas.
    return RectUtility::ScreenToLocal(canvas.GetRect(), world, canvas.Owner().GetComponent<Camera>())
        .value_or(Vector2());
}

void CircleGuidanceController::DeclareFields(Fields& fields)
{
    fields.Add("canvas", canvas).Add("target", target);
}

void CircleGuidanceController::OnFrame()
{
    if (!_material)
        return;
    const float radius = SpringToward(_currentRadius, _radius, _shrinkVelocity, _shrinkTime, Time::DeltaTime());
    // Steps too small to see leave the material untouched: at a radius of 500, those up to 0.0005.
    if (std::abs(radius - _currentRadius) <= 1e-6f * std::max(_currentRadius, 1.0f))
        return;
    _currentRadius = radius;
    _material->SetFloat("_Slider", radius);
}

} // namespace Zulmar::Hotfix
