#include "engine/ui/CanvasScaler.h"

#include "engine/io/Fields.h"

#include <cmath>

namespace Engine
{

ENGINE_REGISTER_TYPE(CanvasScaler);

float CanvasScaler::ScaleFor(Vector2 screenSize) const
{
    const Vector2 ratio = glm::max(screenSize, 1.0f) / glm::max(designSize, 1.0f);
    const float match = Clamp01(matchWidthOrHeight);
    // The geometric mean, so that twice the width and half the height cancel.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::DeclareFields(Fields& fields)
{
    fields.Add("designSize", designSize).Add("matchWidthOrHeight", matchWidthOrHeight);
}

} // namespace Engine
