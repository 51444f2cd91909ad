/*
 * Moves its object along a Bezier path and turns it by three rotation curves. PlayAnimation
 * rebuilds the path and restarts the clock, and OnFrame advances the clock and samples the pose.
 * On its first frame the object is put at the path's start, or where a flight already begun has
 * got to.
 */
#include "shell/camera/SceneCameraVirtualAnimation.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/scene/Transform.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(SceneCameraVirtualAnimation);

void SceneCameraVirtualAnimation::PlayAnimation(float duration)
{
    if (path.points.size() < 2)
        return;
    path.RefreshPathBeizer();
    m_playing = true;
    m_elapsed = 0;
    m_duration = duration;
    SamplePosition(Progress());
}

void SceneCameraVirtualAnimation::SamplePosition(float v)
{
    const VirtualCameraPathBeizer* const curve = path.PathBeizer();
    if (!curve)
        return;
    // The curves are read from 0 up to their number of keys: with 4 keys, half the path reads the
    // angle at 2.
    const auto angle = [v](const Curve& axis) { return axis.Evaluate(static_cast<float>(axis.keys.size()) * v); };
    GetTransform().SetPosition(curve->EvaluatePosition(curve->MaxPos() * v));
    GetTransform().SetEulerAngles({angle(path.rotationXCurve), angle(path.rotationYCurve), angle(path.rotationZCurve)});
}

void SceneCameraVirtualAnimation::DeclareFields(Fields& fields)
{
    fields.Add("path", path).Add("time", time);
}

void SceneCameraVirtualAnimation::OnFirstFrame()
{
    if (path.points.size() < 2)
        return;
    path.RefreshPathBeizer();
    SamplePosition(m_playing ? Progress() : 0);
}

void SceneCameraVirtualAnimation::OnFrame()
{
    if (!m_playing)
        return;
    m_elapsed += Time::DeltaTime();
    // The frame that ends the flight is still sampled below, or the object would stop short of the
    // path's end.
    m_playing = m_elapsed < m_duration;
    SamplePosition(Progress());
}

} // namespace Zulmar
