#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace Engine
{

/// A smooth line through some points, travelled at an even speed.
class CatmullRomPath
{
public:
    /// Each stretch between two points is measured in `resolution` straight steps.
    CatmullRomPath(Vector3 start, std::span<const Vector3> waypoints, int resolution);

    /// The point `fraction` of the whole length along it.
    Vector3 At(float fraction) const;

private:
    Vector3 AtStep(float step) const;

    std::vector<Vector3> m_points;  // With one more at either end, which only shapes the line.
    std::vector<float> m_distances; // From the start to each step.
    int m_resolution;
};

} // namespace Engine
