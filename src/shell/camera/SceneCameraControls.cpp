/*
 * Passes the game speed on to the brain that a rig names, and picks which one of a rig's cameras
 * is active.
 */
#include "shell/camera/SceneCameraControls.h"

#include "shell/camera/SceneCameraController.h"
#include "shell/core/GameEntry.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(SceneCameraControls);

void SceneCameraControls::SetGameSpeed(float gameSpeed)
{
    m_gameSpeed = gameSpeed;
    if (const Ref<CameraBrain> brain = Brain())
        brain->gameSpeed = gameSpeed;
}

Ref<CameraBrain> SceneCameraControls::ControllerBrainOr(Ref<CameraBrain> own)
{
    // A controller without a brain yields nothing, not `own`.
    return GameEntry::CameraController ? GameEntry::CameraController->Owner().GetComponent<CameraBrain>() : own;
}

Ref<VirtualCamera> SceneCameraControls::ActivateOnly(std::span<const Ref<VirtualCamera>> cameras, int index)
{
    // An index out of range chooses nothing and so switches every camera off: with three cameras,
    // 2 leaves the last one on, while 3 or -1 leaves none.
    const Ref<VirtualCamera> chosen = index >= 0 && index < std::ssize(cameras) ? cameras[index] : nullptr;
    for (const Ref<VirtualCamera> camera : cameras)
        if (camera)
            camera->Owner().SetActive(camera == chosen);
    return chosen;
}

} // namespace Zulmar
