/*
 * Turns the time since a blend began into the new camera's weight, using the curve of the chosen
 * style.
 */
#include "engine/cameras/CameraBlend.h"

#include "engine/io/Fields.h"

namespace Engine
{

float CameraBlend::WeightAfter(float elapsed) const
{
    if (IsOverAfter(elapsed))
        return 1;
    // The check above leaves `seconds` greater than `elapsed`, so this never divides by zero.
    const float t = elapsed > 0 ? elapsed / seconds : 0;
    const float rest = 1 - t;
    switch (style)
    {
    case BlendStyle::EaseInOut:
        return t * t * (3 - 2 * t);
    // Halfway through, this gives 0.625, and EaseOut, its mirror image, 0.375.
    case BlendStyle::EaseIn:
        return 1 - rest * rest * (1 + t);
    case BlendStyle::EaseOut:
        return t * t * (1 + rest);
    case BlendStyle::HardIn:
        return t * t * t;
    case BlendStyle::HardOut:
        return 1 - rest * rest * rest;
    case BlendStyle::Custom:
        return customCurve.keys.empty() ? t : Clamp01(customCurve.Evaluate(t));
    default:
        return t;
    }
}

void CameraBlend::DeclareFields(Fields& fields)
{
    fields.Add("style", style).Add("seconds", seconds).Add("customCurve", customCurve);
}

} // namespace Engine
