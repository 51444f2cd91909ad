/*
 * Builds a spline through the points and a table of the distance covered after each step. A lookup
 * searches that table for the wanted distance and turns it back into a step, which evens out the
 * speed.
 */
#include "engine/animation/CatmullRomPath.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace Engine
{

CatmullRomPath::CatmullRomPath(Vector3 start, std::span<const Vector3> waypoints, int resolution)
    : m_points{start, start}, m_distances{0}, m_resolution(std::max(resolution, 1))
{
    m_points.insert(m_points.end(), waypoints.begin(), waypoints.end());
    // At least two real points are needed, so an empty path stays at its start.
    if (waypoints.empty())
        m_points.push_back(start);

    // Mirrored neighbours make it leave and arrive in a straight line.
    m_points.front() = 2.0f * start - m_points[2];
    m_points.push_back(2.0f * m_points.back() - m_points[m_points.size() - 2]);

    const int steps = static_cast<int>(m_points.size() - 3) * m_resolution;
    for (int step = 1; step <= steps; ++step)
        m_distances.push_back(m_distances.back() + glm::distance(AtStep(step - 1), AtStep(step)));
}

Vector3 CatmullRomPath::At(float fraction) const
{
    const float distance = Clamp01(fraction) * m_distances.back();
    // The first strictly greater entry is taken, so the division below can't be by zero even where
    // points coincide. There is none at the full length.
    const auto next = std::ranges::upper_bound(m_distances, distance);
    if (next == m_distances.end())
        return m_points[m_points.size() - 2];
    const auto previous = next - 1;
    return AtStep((previous - m_distances.begin()) + (distance - *previous) / (*next - *previous));
}

Vector3 CatmullRomPath::AtStep(float step) const
{
    const float place = step / m_resolution;
    // Three real points make two stretches. At resolution 10, step 20 gives place 2, which is
    // clamped to stretch 1 and evaluated at its end, 1.
    const int stretch = std::clamp(TruncateToInt(place), 0, static_cast<int>(m_points.size()) - 4);
    const Vector3* const p = &m_points[stretch];
    return glm::catmullRom(p[0], p[1], p[2], p[3], place - stretch);
}

} // namespace Engine
