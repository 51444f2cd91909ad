/*
 * Runs a smooth curve through waypoints and samples it. UpdateControlPoints works out two inner
 * control points for each segment, using the solver once there are three or more waypoints, and
 * TakeSamples then evaluates the curve at evenly spaced positions into pathList. The control
 * points must be current before sampling, because EvaluatePosition indexes them by segment.
 */
#include "shell/camera/SmoothBezierPath.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

namespace
{

// Equal first and second derivatives at the inner knots, and no bend at the ends, make a tridiagonal system with
// ones above its diagonal. It takes at least three knots.
std::vector<Vector4> SolveFirstControlPoints(const std::vector<SmoothBezierPath::Waypoint>& knots)
{
    // Index of the last unknown, one unknown per segment: four knots give three segments and last
    // = 2.
    const std::size_t last = knots.size() - 2;
    std::vector<float> diagonal{2};
    std::vector<Vector4> values{knots[0].AsVector4() + 2.0f * knots[1].AsVector4()};
    for (std::size_t i = 1; i <= last; ++i)
    {
        const Vector4 from = knots[i].AsVector4();
        const Vector4 to = knots[i + 1].AsVector4();
        // Forward elimination: the entry below the diagonal is 1 in inner rows and 2 in the last,
        // whose own diagonal is 7. Knots 0, 1, 2 give factor 2 / 2 = 1 and a diagonal of 7 - 1 =
        // 6.
        const float factor = (i < last ? 1.0f : 2.0f) / diagonal.back();
        diagonal.push_back((i < last ? 4.0f : 7.0f) - factor);
        values.push_back((i < last ? 4.0f * from + 2.0f * to : 8.0f * from + to) - factor * values.back());
    }

    values[last] /= diagonal[last];
    // Back substitution needs the later value already solved, hence the downward loop. For knots
    // 0, 1, 2 the values come to 1/3 and 4/3.
    for (std::size_t i = last; i-- > 0;)
        values[i] = (values[i] - values[i + 1]) / diagonal[i];
    return values;
}

} // namespace

Vector3 SmoothBezierPath::EvaluatePosition(float pos) const
{
    if (wayPoints.size() < 2)
        return wayPoints.empty() ? Vector3() : wayPoints[0].position;
    pos = StandardizePos(pos);
    // The end position belongs to the last segment: with three waypoints, pos 2 gives segment 1
    // and t = 1, not a segment past the end.
    const std::size_t segment = std::min(static_cast<std::size_t>(pos), wayPoints.size() - 2);
    const float t = Clamp01(pos - static_cast<float>(segment));
    const float rest = 1 - t;
    return rest * rest * rest * wayPoints[segment].position + 3 * rest * rest * t * m_ControlPoints1[segment].position +
           3 * rest * t * t * m_ControlPoints2[segment].position + t * t * t * wayPoints[segment + 1].position;
}

void SmoothBezierPath::UpdateControlPoints()
{
    // Old control points may stay behind here; EvaluatePosition returns before it reads them.
    if (wayPoints.size() < 2)
        return;
    if (wayPoints.size() == 2)
    {
        // Not quite thirds: exact ones would shift the samples of every straight route.
        const Vector4 start = wayPoints[0].AsVector4();
        const Vector4 span = wayPoints[1].AsVector4() - start;
        m_ControlPoints1 = {Waypoint::FromVector4(start + 0.33333f * span)};
        m_ControlPoints2 = {Waypoint::FromVector4(start + 0.66666f * span)};
        return;
    }

    const std::vector<Vector4> first = SolveFirstControlPoints(wayPoints);
    m_ControlPoints1.clear();
    m_ControlPoints2.clear();
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        const Vector4 end = wayPoints[i + 1].AsVector4();
        // Mirroring the next segment's first control point at the shared knot keeps the slope
        // continuous. The last segment has no successor and takes the midpoint, which leaves the
        // end unbent.
        const Vector4 second = i + 1 < first.size() ? 2.0f * end - first[i + 1] : (end + first[i]) / 2.0f;
        m_ControlPoints1.push_back(Waypoint::FromVector4(first[i]));
        m_ControlPoints2.push_back(Waypoint::FromVector4(second));
    }
}

void SmoothBezierPath::TakeSamples()
{
    pathList.resize(SampleCount);
    for (int i = 0; i < SampleCount; ++i)
        pathList[i] = EvaluatePosition(MaxPos() / (SampleCount - 1) * static_cast<float>(i));
}

} // namespace Zulmar
