/*
 * Directs the output camera by m_mode, which decides whether frames and effects go to the PVE
 * runtime, the PVP runtime or nowhere. OnWake finds the brain and OnFirstFrame the scene's camera
 * objects; the latter also resets the mode and the PVE runtime, so a mode must be set after it to
 * last. In a PVE battle SetPVEMode records the rig and leaves the free camera off, and
 * SetPVEVirtualCamera later moves the rig's view and bounds over to that camera.
 */
#include "shell/camera/SceneCameraController.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

// World values are copied, as the two objects may have different parents. Scale is left alone.
void CopyWorldPose(const SceneComponent& from, const SceneComponent& to)
{
    to.GetTransform().SetPosition(from.GetTransform().Position());
    to.GetTransform().SetRotation(from.GetTransform().Rotation());
}

} // namespace

ENGINE_REGISTER_TYPE(SceneCameraController);

void SceneCameraController::EnableBrain(bool enabled)
{
    if (Brain)
        Brain->SetEnabled(enabled);
}

void SceneCameraController::SetMainMode()
{
    SetMode(SceneCameraType::None);
}

void SceneCameraController::SetPVEMode(Ref<SceneCameraPVEControls> rig)
{
    m_pveRig = rig;
    SetMode(SceneCameraType::PVE);
}

void SceneCameraController::SetPVPMode(Ref<SceneCameraPVPControls> rig)
{
    m_pvpRig = rig;
    // Made before the mode becomes PVP, because OnFrame and PlayCameraEffect use it in that mode
    // without a null test.
    m_SceneCameraPVPRuntime = std::make_shared<SceneCameraPVPRuntime>(rig);
    SetMode(SceneCameraType::PVP);
}

void SceneCameraController::SetPVEVirtualCamera(float minFov, float maxFov)
{
    if (!m_pveRig)
        return;
    TakeRigBounds();
    if (_virtualCamera)
        TakeRigView();
    // Comes only after TakeRigView, which asks the rig for its active camera.
    m_pveRig->HideAllCameras();
    // The field of view is read after TakeRigView has applied the lens to the output camera, so
    // with a rig lens of 40 it is 40 that Init receives, not the value from before the handover.
    m_SceneCameraPVERuntime.Init(OutputFieldOfView(), minFov, maxFov);
}

void SceneCameraController::PlayCameraEffect(std::shared_ptr<SceneCameraEffect> effect)
{
    if (m_mode == SceneCameraType::PVE)
        m_SceneCameraPVERuntime.PlaySceneCameraEffect(std::move(effect));
    else if (m_mode == SceneCameraType::PVP)
        std::shared_ptr(m_SceneCameraPVPRuntime)->PlaySceneCameraEffect(std::move(effect));
}

bool SceneCameraController::IsFocus() const
{
    return focusCamera && focusCamera->Owner().ActiveSelf();
}

void SceneCameraController::ShowCameraFocus()
{
    if (!focusCamera)
        return;
    focusCamera->Owner().SetActive(true);
    // Without an output camera the focus camera is shown with the settings it already has.
    if (const Ref<Camera> output = Brain ? Brain->OutputCamera() : nullptr)
    {
        focusCamera->fieldOfView = output->fieldOfView;
        focusCamera->nearPlane = output->nearPlane;
        focusCamera->farPlane = output->farPlane;
    }
}

void SceneCameraController::HideCameraFocus()
{
    if (focusCamera)
        focusCamera->Owner().SetActive(false);
}

void SceneCameraController::OnWake()
{
    Brain = Owner().GetComponentInChildren<CameraBrain>();
}

void SceneCameraController::OnFirstFrame()
{
    m_mode = SceneCameraType::None;
    m_SceneCameraPVERuntime = SceneCameraPVERuntime(&GetTransform());

    if (const Ref<SceneObject> focus = Owner().Find("CameraUnitFocus"))
        focusCamera = focus->GetComponent<Camera>();
    if (const Ref<SceneObject> free = Scene::Find("CameraRoot/VirtualCamera"))
    {
        _virtualCamera = free->GetComponentInChildren<VirtualCamera>(true);
        m_SceneCameraPVERuntime.SetCamera(_virtualCamera);
        m_SceneCameraPVERuntime.Confiner = free->GetComponentInChildren<Confiner>(true);
        m_freeCameraRoot = free;
        free->SetActive(false);
    }
    if (const Ref<SceneObject> box = Scene::Find("CameraRoot/CameraBox"))
        _cameraBoxCollider = box->GetComponentInChildren<BoxCollider>();
}

void SceneCameraController::OnFrame()
{
    if (m_mode == SceneCameraType::PVE)
        m_SceneCameraPVERuntime.Update(Time::DeltaTime());
    else if (m_mode == SceneCameraType::PVP)
        std::shared_ptr(m_SceneCameraPVPRuntime)->Update(Time::DeltaTime());
}

void SceneCameraController::SetMode(Zulmar::SceneCameraType mode)
{
    m_mode = mode;
    if (_virtualCamera)
        _virtualCamera->Owner().SetActive(false);
}

void SceneCameraController::TakeRigBounds()
{
    const Ref<BoxCollider> bounds = m_pveRig->cameraBoxCollider;
    // If either box is missing, the scene's box keeps its earlier place and size.
    if (!bounds || !_cameraBoxCollider)
        return;
    CopyWorldPose(*bounds, *_cameraBoxCollider);
    _cameraBoxCollider->center = bounds->center;
    _cameraBoxCollider->size = bounds->size;
}

float SceneCameraController::OutputFieldOfView() const
{
    if (const Ref<Camera> output = Brain ? Brain->OutputCamera() : nullptr)
        return output->fieldOfView;

    // Without an output camera, the field of view that the free camera would have given it, or else a new lens's.
    return _virtualCamera ? _virtualCamera->lens.fieldOfView : Lens().fieldOfView;
}

void SceneCameraController::TakeRigView()
{
    // _virtualCamera is only set together with this root, so the caller's test of the camera
    // covers both. OnFirstFrame deactivates the root and SetMode the camera's object, so both need
    // activating.
    m_freeCameraRoot->SetActive(true);
    _virtualCamera->Owner().SetActive(true);
    // With no active rig camera, the free camera keeps its last lens and pose.
    if (const Ref<VirtualCamera> current = m_pveRig->ActiveVirtualCamera())
    {
        _virtualCamera->lens = current->lens;
        CopyWorldPose(*current, *_virtualCamera);
    }
    if (!Brain)
        return;

    // A blend would make the view lag behind the player's finger.
    Brain->ForgetCamera();
    CopyWorldPose(*_virtualCamera, *Brain);
    if (const Ref<Camera> output = Brain->OutputCamera())
        _virtualCamera->lens.ApplyTo(*output);
}

} // namespace Zulmar
