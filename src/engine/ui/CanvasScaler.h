#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneComponent.h"

namespace Engine
{

/// Scales the root canvas on its object with the screen, so that a layout made for one size fits all.
class CanvasScaler : public SceneComponent
{
public:
    /// The pixels that one unit of the canvas takes on a screen of this size.
    float ScaleFor(Vector2 screenSize) const;

    void DeclareFields(Fields& fields) override;

    Vector2 designSize{1920, 1080};

    /// At 0 the canvas keeps the design's width, at 1 its height.
    float matchWidthOrHeight = 0;
};

} // namespace Engine
