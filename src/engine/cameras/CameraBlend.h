#pragma once

#include "engine/base/Curve.h"

#include <string_view>

namespace Engine
{

class Fields;

/// "In" is the arrival at the new camera, "out" the departure from the old one.
enum class BlendStyle
{
    Cut,
    EaseInOut,
    EaseIn,  ///< Leaves at an even pace and arrives gently.
    EaseOut, ///< Leaves gently and arrives at an even pace.
    HardIn,  ///< Leaves gently and arrives at full speed.
    HardOut, ///< Leaves at full speed and arrives gently.
    Linear,
    Custom
};

constexpr std::string_view EnumNames(BlendStyle)
{
    return "Cut EaseInOut EaseIn EaseOut HardIn HardOut Linear Custom";
}

/// How the view passes from one virtual camera to the next.
struct CameraBlend
{
    bool IsOverAfter(float elapsed) const { return style == BlendStyle::Cut || !(elapsed < seconds); }

    /// The new camera's share, from 0 to 1, this many seconds into the blend.
    float WeightAfter(float elapsed) const;

    void DeclareFields(Fields& fields);

    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 2;

    /// For the custom style: the weight over the fraction of the time. Without keys that style is linear.
    Curve customCurve{};
};

} // namespace Engine
