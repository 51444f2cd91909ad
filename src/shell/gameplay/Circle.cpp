/*
 * Computes the points of an ellipse and hands them to a line renderer. The first frame finds the
 * renderer and draws; later frames compare the settings with the recorded ones and redraw on a
 * difference.
 */
#include "shell/gameplay/Circle.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(Circle);

void Circle::CreatePoints()
{
    if (!_line)
        return;
    constexpr int MostSegments = 10000;
    const int segments = std::min(_segments, MostSegments);
    // 60 segments give 61 points, 0 gives a single one, and a negative count gives none.
    _line->points.resize(std::max(segments + 1, 0));
    // The test avoids a division by zero. Four segments give steps of 90 degrees, from 0 to 360.
    const float step = segments > 0 ? 360 / static_cast<float>(segments) : 0;
    float degrees = 0;
    for (Vector3& point : _line->points)
    {
        point = PointAt(degrees);
        degrees += step;
    }
}

void Circle::DeclareFields(Fields& fields)
{
    fields.Add("_segments", _segments).Add("_horizRadius", _horizRadius).Add("_vertRadius", _vertRadius);
    fields.Add("_axis", _axis).Add("_offset", _offset).Add("_checkValuesChanged", _checkValuesChanged);
}

void Circle::OnFirstFrame()
{
    _line = Owner().GetComponent<LineRenderer>();
    if (_line)
        _line->pointsInWorld = false;
    UpdateValuesChanged();
    CreatePoints();
}

void Circle::OnFrame()
{
    // Changes made while checking is off are not recorded, so switching it on later still redraws
    // them.
    if (!_checkValuesChanged || CurrentSettings() == m_recorded)
        return;
    CreatePoints();
    UpdateValuesChanged();
}

Vector3 Circle::PointAt(float degrees) const
{
    const float across = std::sin(glm::radians(degrees)) * _horizRadius;
    const float up = std::cos(glm::radians(degrees)) * _vertRadius;
    if (_axis == Axis::X)
        return {_offset, up, across};
    if (_axis == Axis::Y)
        return {up, _offset, across};
    return {across, up, _offset};
}

} // namespace Zulmar
