/*
 * Shakes the virtual camera by adding a random offset to its position at each tick, after taking
 * the previous offset back. The offset and the camera that holds it outlive a play: Enter resets
 * only the clock.
 */
#include "shell/camera/SceneCameraEffectShakePosition.h"

#include "engine/base/Random.h"
#include "engine/io/Fields.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

void Nudge(Ref<VirtualCamera> camera, Vector3 distance)
{
    if (camera)
        camera->GetTransform().SetPosition(camera->GetTransform().Position() + distance);
}

} // namespace

ENGINE_REGISTER_TYPE(SceneCameraEffectShakePosition);

void SceneCameraEffectShakePosition::Enter(Ref<VirtualCamera> sceneCamera, Ref<Camera> camera)
{
    SceneCameraEffect::Enter(sceneCamera, camera);
    m_elapsed = 0;
}

void SceneCameraEffectShakePosition::Tick(Ref<VirtualCamera> sceneCamera, Ref<Camera>, float DeltaSeconds)
{
    m_elapsed += DeltaSeconds;
    // Halfway through the duration the curve is read at 0.5. Without a duration it is read at its
    // end, which also avoids a division by zero.
    const float strength = strengthCurve.Evaluate(duration > 0 ? m_elapsed / duration : 1) * strengthMuti;

    // This must come before the two members are overwritten, or the old offset would stay in the
    // old camera's position for good.
    Nudge(m_lastCamera, -m_lastOffset);
    m_lastCamera = sceneCamera;
    m_lastOffset = Vector3(Random::InsideUnitCircle() * strength, 0);
    Nudge(m_lastCamera, m_lastOffset);

    if (m_elapsed >= duration)
        IsFinish = true;
}

void SceneCameraEffectShakePosition::DeclareFields(Fields& fields)
{
    fields.Add("strengthCurve", strengthCurve).Add("duration", duration).Add("strengthMuti", strengthMuti);
}

} // namespace Zulmar
