#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/io/Reflected.h"
#include "shell/camera/SmoothBezierPath.h"

#include <optional>

namespace Zulmar
{

class VirtualCameraPath;

struct VirtualCameraPathPoint
{
    void DeclareFields(Engine::Fields& fields);

    Engine::Vector3 pos; ///< In the world.
};

class VirtualCameraPathBeizer : public SmoothBezierPath
{
public:
    void Refresh(const VirtualCameraPath& path);
};

/// The way that a camera flies, and how it turns meanwhile. Changed points show only after a refresh.
class VirtualCameraPath
{
public:
    /// Null until the first refresh.
    const VirtualCameraPathBeizer* PathBeizer() const { return pathBeizer ? &*pathBeizer : nullptr; }
    void RefreshPathBeizer();

    /// The curve's samples. The first use refreshes.
    const std::vector<Engine::Vector3>& PathBeizerPoints();

    void DeclareFields(Engine::Fields& fields);

    std::vector<VirtualCameraPathPoint> points;
    Engine::Color pathColor{0, 1, 0, 1};

    /// Euler angles. A flight reads each curve from time 0 to the number of its keys.
    Engine::Curve rotationXCurve = Engine::Curve::Linear(0, 1, 1, 1);
    Engine::Curve rotationYCurve = rotationXCurve;
    Engine::Curve rotationZCurve = rotationXCurve;

private:
    std::optional<VirtualCameraPathBeizer> pathBeizer;
};

} // namespace Zulmar
