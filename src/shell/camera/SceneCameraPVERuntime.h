#pragma once

#include "engine/cameras/Confiner.h"
#include "engine/input/Input.h"
#include "shell/camera/SceneCameraEffect.h"

namespace Zulmar
{

/// The free camera of a PVE battle: one finger pans it, two zoom it, and on request it glides back to where the
/// player got it. Fingers that are over a UI or scene target do not count. It starts disabled.
class SceneCameraPVERuntime
{
public:
    /// `tf` stands in for the camera's transform until there is a camera.
    explicit SceneCameraPVERuntime(Engine::Ref<Engine::Transform> tf) : m_transform(tf) {}

    Engine::Ref<Engine::VirtualCamera> Camera() const { return m_camera; }
    void SetCamera(Engine::Ref<Engine::VirtualCamera> camera);
    Engine::Ref<Engine::Transform> transform() const { return m_transform; }

    /// Sets the field of view, widens the zoom range to hold it, and takes the present pose as the one to glide to.
    /// A glide under way ends.
    void Init(float fieldOfView = 40, float minFov = 22, float maxFov = 50);

    /// Not clamped until the next pinch.
    void SetFOV(float fov);

    /// Starts the glide, during which touches are ignored.
    void ResetDefaultLocationAndRotation();
    bool IsToTargetFinish() const { return !m_gliding; }

    /// Gates the glide and the touches. Effects play either way.
    void SetEnable(bool enabled) { m_enabled = enabled; }

    void PlaySceneCameraEffect(std::shared_ptr<SceneCameraEffect> effect);
    void Update(float deltaTime);

    Engine::Ref<Engine::Confiner> Confiner;
    float FOVMin = 0;
    float FOVCur = 0;
    float FOVMax = 0;
    bool IsAllowMove = true;

private:
    static constexpr Engine::Touch NoTouch{-10000, {}, {}, {}};

    void FollowTouches();
    void FollowDrag(const Engine::Touch& touch);
    void FollowPinch(const Engine::Touch& first, const Engine::Touch& second);
    void Pan(Engine::Vector2 pixels);
    void Zoom(float pixels);
    void Glide();

    Engine::Ref<Engine::VirtualCamera> m_camera;
    Engine::Ref<Engine::Transform> m_transform;
    SceneCameraEffectSlot m_effect;
    bool m_enabled = false;
    bool m_gliding = false;

    Engine::Vector3 OriginalPosition;
    Engine::Quaternion OriginalRotation;
    Engine::Vector3 TargetPosition;
    Engine::Quaternion TargetRotation;

    // As they were when touches were last followed.
    Engine::Touch m_moveTouch = NoTouch;
    Engine::Touch m_zoomTouch1 = NoTouch;
    Engine::Touch m_zoomTouch2 = NoTouch;
};

} // namespace Zulmar
