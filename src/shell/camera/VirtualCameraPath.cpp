/*
 * Holds the camera path's points and curves and builds the sampled Bezier curve from them on
 * demand. RefreshPathBeizer creates the curve object once and rebuilds it on each call, while
 * PathBeizerPoints triggers that only for the first use.
 */
#include "shell/camera/VirtualCameraPath.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

void VirtualCameraPathPoint::DeclareFields(Fields& fields)
{
    fields.Add("pos", pos);
}

void VirtualCameraPathBeizer::Refresh(const VirtualCameraPath& path)
{
    Rebuild(path.points);
}

void VirtualCameraPath::RefreshPathBeizer()
{
    if (!pathBeizer)
        pathBeizer.emplace();
    pathBeizer->Refresh(*this);
}

const std::vector<Vector3>& VirtualCameraPath::PathBeizerPoints()
{
    if (!pathBeizer)
        RefreshPathBeizer();
    // The reference points into the curve object, so a later refresh changes what the caller sees.
    return pathBeizer->pathList;
}

void VirtualCameraPath::DeclareFields(Fields& fields)
{
    fields.Add("points", points).Add("pathColor", pathColor).Add("rotationXCurve", rotationXCurve);
    fields.Add("rotationYCurve", rotationYCurve).Add("rotationZCurve", rotationZCurve);
}

} // namespace Zulmar
