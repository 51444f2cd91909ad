#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Zulmar
{

/// The natural cubic spline through some points, as a chain of Bezier segments. A position on it counts points:
/// 1.5 lies between the second and the third.
class SmoothBezierPath
{
public:
    struct Waypoint
    {
        static Waypoint FromVector4(Engine::Vector4 v) { return {Engine::Vector3(v), v.w}; }
        Engine::Vector4 AsVector4() const { return {position, roll}; }

        Engine::Vector3 position;
        float roll = 0;
    };

    static constexpr int SampleCount = 51;

    static float MinPos() { return 0; }

    /// -1 for an empty path.
    float MaxPos() const { return static_cast<float>(wayPoints.size()) - 1; }

    /// Clamped to the path.
    float StandardizePos(float pos) const { return pos > 0 && MaxPos() > 0 ? glm::min(pos, MaxPos()) : 0; }

    /// The origin for an empty path.
    Engine::Vector3 EvaluatePosition(float pos) const;

    void UpdateControlPoints();

    /// The samples of the last refresh, evenly spaced in position, not in distance.
    std::vector<Engine::Vector3> pathList;

protected:
    template <class Point>
    void Rebuild(const std::vector<Point>& points)
    {
        wayPoints.clear();
        for (const Point& point : points)
            wayPoints.push_back({point.pos});
        UpdateControlPoints();
        TakeSamples();
    }

private:
    void TakeSamples();

    std::vector<Waypoint> wayPoints;
    std::vector<Waypoint> m_ControlPoints1; // One of each for every segment.
    std::vector<Waypoint> m_ControlPoints2;
};

} // namespace Zulmar
