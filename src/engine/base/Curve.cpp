/*
 * Builds two-key curves and evaluates them piece by piece with cubic Hermite weights.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace Engine
{

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // Two keys at one time would divide by zero, so they get a level slope.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // The tangents stay 0, so the curve leaves and arrives level and passes the mean value
    // halfway.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // The strict comparison puts `time` at or after the key before `next`, so the span below is
    // above zero even when keys share a time.
    const auto next = std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const CurveKey& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

} // namespace Engine
