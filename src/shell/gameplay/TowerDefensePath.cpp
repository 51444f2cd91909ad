#include "shell/gameplay/TowerDefensePath.h"

#include "engine/base/Log.h"
#include "engine/io/Fields.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

void TowerDefensePathPoint::DeclareFields(Fields& fields)
{
    fields.Add("pos", pos);
}

void TowerDefensePathBeizer::Refresh(const TowerDefensePath& path)
{
    Rebuild(path.points);
    BezierPortalStartIndex = SampleNearestTo(path, path.portalStartIndex);
    BezierPortalEndIndex = SampleNearestTo(path, path.portalEndIndex);
    if (BezierPortalStartIndex >= 0 && BezierPortalStartIndex == BezierPortalEndIndex)
    {
        Log::Error("路线贝塞尔化后 两个传送门点太近了 建议优化");
        BezierPortalStartIndex = BezierPortalEndIndex = -1;
    }
}

int TowerDefensePathBeizer::SampleNearestTo(const TowerDefensePath& path, int pointIndex) const
{
    if (pointIndex < 0 || pointIndex >= std::ssize(path.points))
        return -1;
    const auto distance = [&](Vector3 sample) { return glm::distance(sample, path.points[pointIndex].pos); };
    return static_cast<int>(std::ranges::min_element(pathList, {}, distance) - pathList.begin());
}

void TowerDefensePath::RefreshPathBeizer()
{
    if (!m_beizer)
        m_beizer.emplace();
    m_beizer->Refresh(*this);
}

void TowerDefensePath::DeclareFields(Fields& fields)
{
    fields.Add("points", points).Add("pathColor", pathColor).Add("type", type).Add("state", state);
    fields.Add("portalStartIndex", portalStartIndex)
        .Add("portalEndIndex", portalEndIndex)
        .Add("portalTime", portalTime);
}

const TowerDefensePathBeizer& TowerDefensePath::Beizer()
{
    if (!m_beizer)
        RefreshPathBeizer();
    return *m_beizer;
}

} // namespace Zulmar
