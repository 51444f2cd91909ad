#pragma once

#include <vector>

namespace Engine
{

struct CurveKey
{
    float time = 0;
    float value = 0;
    float inTangent = 0; ///< Slope on arrival, in value per time.
    float outTangent = 0;
};

/// A value over time: cubic Hermite pieces between keys, and level outside them.
struct Curve
{
    std::vector<CurveKey> keys; ///< In order of time.

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

} // namespace Engine
