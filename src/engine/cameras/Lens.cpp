/*
 * Carries a camera's projection settings as a value: Of reads them from a Camera, Mix blends two
 * sets, and ApplyTo writes them back.
 */
#include "engine/cameras/Lens.h"

#include "engine/io/Fields.h"
#include "engine/render/Camera.h"

namespace Engine
{

Lens Lens::Of(const Camera& camera)
{
    return {camera.fieldOfView, camera.nearPlane, camera.farPlane, camera.orthographic, camera.orthographicSize};
}

Lens Lens::Mix(const Lens& from, const Lens& to, float weight)
{
    // The projection kind cannot be blended, so it switches halfway. From 60 to 40 degrees at
    // weight 0.25, the angle is 55 and the kind is still that of `from`.
    return {Lerp(from.fieldOfView, to.fieldOfView, weight), Lerp(from.nearPlane, to.nearPlane, weight),
            Lerp(from.farPlane, to.farPlane, weight), weight < 0.5f ? from.orthographic : to.orthographic,
            Lerp(from.orthographicSize, to.orthographicSize, weight)};
}

void Lens::ApplyTo(Camera& camera) const
{
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = nearPlane;
    camera.farPlane = farPlane;
    camera.orthographic = orthographic;
    camera.orthographicSize = orthographicSize;
}

void Lens::DeclareFields(Fields& fields)
{
    fields.Add("fieldOfView", fieldOfView).Add("nearPlane", nearPlane).Add("farPlane", farPlane);
    fields.Add("orthographic", orthographic).Add("orthographicSize", orthographicSize);
}

} // namespace Engine
