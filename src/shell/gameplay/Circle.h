#pragma once

#include "engine/render/LineRenderer.h"

#include <tuple>

namespace Zulmar
{

/// Draws an ellipse with the line renderer on its object, in that object's own space, from its first frame on.
class Circle : public Engine::SceneComponent
{
public:
    enum class Axis
    {
        X,
        Y,
        Z
    };

    /// Counts the present settings as drawn.
    void UpdateValuesChanged() { m_recorded = CurrentSettings(); }

    /// The line starts and ends at the top, so it has one point more than it has segments.
    void CreatePoints();

    void DeclareFields(Engine::Fields& fields) override;

    int _segments = 60; ///< At most 10000 are drawn.
    float _horizRadius = 10;
    float _vertRadius = 10;
    Axis _axis = Axis::Z; ///< The normal of its plane.
    float _offset = 0;    ///< Along that normal.

    /// Whether a change of those five redraws it in the next frame.
    bool _checkValuesChanged = true;

private:
    using Settings = std::tuple<int, float, float, Axis, float>;

    void OnFirstFrame() override;
    void OnFrame() override;
    Settings CurrentSettings() const { return {_segments, _horizRadius, _vertRadius, _axis, _offset}; }
    Engine::Vector3 PointAt(float degrees) const;

    Engine::Ref<Engine::LineRenderer> _line;
    Settings m_recorded;
};

constexpr std::string_view EnumNames(Circle::Axis)
{
    return "X Y Z";
}

} // namespace Zulmar
