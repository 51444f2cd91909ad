#pragma once

#include "engine/base/Color.h"
#include "engine/io/Reflected.h"
#include "shell/camera/SmoothBezierPath.h"

#include <optional>

namespace Zulmar
{

class TowerDefensePath;

struct TowerDefensePathPoint
{
    void DeclareFields(Engine::Fields& fields);

    Engine::Vector3 pos; ///< In the world.
};

class TowerDefensePathBeizer : public SmoothBezierPath
{
public:
    /// A portal whose two ends fall on one sample is logged, and left out.
    void Refresh(const TowerDefensePath& path);

    /// The samples nearest to the portal's points; -1 for none.
    int BezierPortalStartIndex = -1;
    int BezierPortalEndIndex = -1;

private:
    int SampleNearestTo(const TowerDefensePath& path, int pointIndex) const;
};

/// One route of the enemies. Its curve is computed on first use; later changes show only after a refresh.
class TowerDefensePath
{
public:
    void RefreshPathBeizer();

    const std::vector<Engine::Vector3>& BeizerPathPoints() { return Beizer().pathList; }

    /// Indices into those samples; -1 for none.
    int BezierPortalStartIndex() { return Beizer().BezierPortalStartIndex; }
    int BezierPortalEndIndex() { return Beizer().BezierPortalEndIndex; }

    void DeclareFields(Engine::Fields& fields);

    std::vector<TowerDefensePathPoint> points; ///< In walking order.
    Engine::Color pathColor{0, 1, 0, 1};

    /// The portal's entry and exit among `points`.
    int portalStartIndex = -1;
    int portalEndIndex = -1;

    // What these mean is up to the battle logic.
    int type = 0;
    int state = 0;
    float portalTime = 0;

private:
    const TowerDefensePathBeizer& Beizer();

    std::optional<TowerDefensePathBeizer> m_beizer;
};

} // namespace Zulmar
