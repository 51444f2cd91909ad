#pragma once

#include "engine/base/Curve.h"
#include "shell/camera/SceneCameraEffect.h"

namespace Zulmar
{

/// Jolts the virtual camera in the world's x-y plane. Each jolt replaces the last, even one of an earlier play or on
/// another camera, so nothing drifts.
class SceneCameraEffectShakePosition : public SceneCameraEffect
{
public:
    void Enter(Engine::Ref<Engine::VirtualCamera> sceneCamera, Engine::Ref<Engine::Camera> camera) override;
    void Tick(Engine::Ref<Engine::VirtualCamera> sceneCamera, Engine::Ref<Engine::Camera> camera,
              float DeltaSeconds) override;

    void DeclareFields(Engine::Fields& fields) override;

    /// The reach of a jolt over the fraction of the duration. End it at 0, and the camera ends where it began.
    Engine::Curve strengthCurve = Engine::Curve::EaseInOut(0, 1, 1, 0);
    float duration = 1;
    float strengthMuti = 1;

private:
    float m_elapsed = 0;
    Engine::Vector3 m_lastOffset;
    Engine::Ref<Engine::VirtualCamera> m_lastCamera;
};

} // namespace Zulmar
