/*
 * Writes the view that InternalUpdate has prepared, offsets included, to the camera's transform.
 */
#include "shell/camera/SceneCameraRuntime.h"

#include <glm/gtc/quaternion.hpp>

namespace Zulmar
{

using namespace Engine;

void SceneCameraRuntime::Update(float deltaTime)
{
    if (!m_Enabled || !Camera())
        return;
    InternalUpdate(deltaTime);
    Transform& pose = Camera()->GetTransform();
    pose.SetPosition(CameraView.Position + CameraView.PositionOffset);
    // Multiplied on the right, the offset turns the camera about its own axes.
    pose.SetRotation(CameraView.Rotation * CameraView.RotationOffset);
}

} // namespace Zulmar
