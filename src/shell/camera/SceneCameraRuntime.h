#pragma once

#include "shell/camera/SceneCameraEffect.h"

namespace Zulmar
{

struct SceneCameraView
{
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
    Engine::Vector3 PositionOffset;
    Engine::Quaternion RotationOffset;
};

/// The effects of a SceneCameraRuntime. It takes none in: effects are played by the PVE and PVP runtimes.
class SceneCameraEffectStack
{
public:
    void AddCameraEffect(const std::shared_ptr<SceneCameraEffect>& /*effect*/) {}
    void DelCameraEffect(const std::shared_ptr<SceneCameraEffect>& /*effect*/) {}
    void Update(float /*deltaTime*/) {}

    std::vector<std::shared_ptr<SceneCameraEffect>> effects;
};

/// A base for the module's own camera behaviours: InternalUpdate sets `CameraView`, and the camera follows it.
class SceneCameraRuntime
{
public:
    virtual ~SceneCameraRuntime() = default;

    virtual Engine::Ref<Engine::VirtualCamera> Camera() const { return m_camera; }
    virtual void SetCamera(Engine::Ref<Engine::VirtualCamera> camera) { m_camera = camera; }

    /// Does nothing while disabled, as it is at first, or without a camera.
    void Update(float deltaTime);
    void SetEnable(bool enabled) { m_Enabled = enabled; }
    virtual void ResetParams() { m_Enabled = false; }

    /// Ignored, as by the stack.
    void PlaySceneCameraEffect(const std::shared_ptr<SceneCameraEffect>& /*effect*/) {}

    SceneCameraView CameraView;
    SceneCameraEffectStack EffectStack;

protected:
    virtual void InternalUpdate(float /*deltaTime*/) {}

    bool m_Enabled = false;

private:
    Engine::Ref<Engine::VirtualCamera> m_camera;
};

} // namespace Zulmar
