/*
 * Gives the camera tests a booted shell, the camera controller and two rigs built from JSON. A
 * test makes a rig, hands it to the controller or lets HandOver do so, steps frames and reads what
 * the main camera shows. The rigs' numbers are chosen so that a position tells which camera or
 * limit is at work, and tests rely on them.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "shell/camera/SceneCameraController.h"
#include "support/Near.h"
#include "support/shell/ShellTest.h"

namespace Zulmar
{

/// The booted shell with the sample's camera objects, and a rig of each kind to bring in.
class CameraTest : public Testing::ShellTest
{
protected:
    using Stage = SceneCameraPVEControls::VirtualCameraState;
    using Shot = SceneCameraPVPControls::State;

    CameraTest() { Reboot(); }

    // The controller belongs to the shell that was booted last, so it has to be fetched again
    // after each boot.
    void Reboot()
    {
        Boot();
        controller = GameEntry::CameraController;
    }

    Engine::Ref<SceneCameraPVEControls> MakePveRig()
    {
        // The bounds are turned by 90 degrees, so their size of 6 by 40 reaches 3 either way along
        // z and 20 along x. Their centre is at height 9 + 1 = 10, that of the Prepare camera.
        return Make(R"({"name": "Pve", "components": [{"type": "SceneCameraPVEControls", "brain": "Eye",
            "prepareCamera": "Prepare", "battleCamera": "Battle", "cameraBoxCollider": "Bounds"}], "children": [
            {"name": "Eye", "components": [{"type": "CameraBrain"}]},
            {"name": "Prepare", "position": [0, 10, 0], "rotation": [30, 90, 0],
             "components": [{"type": "VirtualCamera", "lens": {"fieldOfView": 30, "farPlane": 77}}]},
            {"name": "Battle", "active": false, "components": [{"type": "VirtualCamera"},
                {"type": "SceneCameraVirtualAnimation", "path": {"rotationYCurve": [[0, 0, 40, 40], [1, 40, 40, 40]],
                 "points": [{"pos": [0, 0, 0]}, {"pos": [10, 0, 0]}, {"pos": [10, 0, 10]}]}}]},
            {"name": "Bounds", "position": [0, 9, 0], "rotation": [0, 90, 0],
             "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [6, 1, 40]}]}]})")
            ->GetComponent<SceneCameraPVEControls>();
    }

    Engine::Ref<SceneCameraPVPControls> MakePvpRig()
    {
        // No two cameras share a position, so the place alone tells them apart.
        return Make(R"({"name": "Pvp", "components": [{"type": "SceneCameraPVPControls", "brain": "Eye",
            "centerFarVirtualCamera": "Far", "centerNearVirtualCamera": "Near", "redVirtualCamera": "Red"}], "children": [
            {"name": "Eye", "components": [{"type": "CameraBrain"}]},
            {"name": "Far", "position": [0, 0, -20], "components": [{"type": "VirtualCamera"}]},
            {"name": "Near", "position": [0, 0, -10], "components": [{"type": "VirtualCamera"}]},
            {"name": "Red", "position": [8, 0, -20], "components": [{"type": "VirtualCamera"}]}]})")
            ->GetComponent<SceneCameraPVPControls>();
    }

    /// Gives the player the free camera at (0, 10, 0), looking along x and 30 degrees down.
    SceneCameraPVERuntime& HandOver()
    {
        // SetPVEVirtualCamera starts from the pose of the rig's active camera, so Prepare must be
        // made active first. The step at the end brings the main camera there.
        MakePveRig()->SkipAnimation(Stage::Prepare);
        controller->SetPVEVirtualCamera();
        controller->PVERuntime().SetEnable(true);
        Step();
        return controller->PVERuntime();
    }

    // Reads the camera that renders, so a change shows up here only after a frame has been
    // stepped.
    static Engine::Vector3 Shown() { return GameEntry::MainCamera()->GetTransform().Position(); }

    Engine::Ref<SceneCameraController> controller;
};

} // namespace Zulmar
