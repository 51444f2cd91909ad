#include "shell/camera/SceneCameraLookAt.h"

#include "engine/render/Camera.h"

#include <glm/gtc/quaternion.hpp>

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(SceneCameraLookAt);

void SceneCameraLookAt::OnFrame()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Quaternion view = camera->GetTransform().Rotation();
    const Quaternion turn(view.w, 0, view.y, 0);

    // A camera that stands on its head has no turn about the vertical axis.
    GetTransform().SetRotation(glm::length(turn) > 1e-5f ? glm::normalize(turn) : Quaternion());
}

} // namespace Zulmar
