#pragma once

#include "shell/camera/SceneCameraEffect.h"

namespace Zulmar
{

/// Jolts the main camera's viewport around its fitted place, by the engine's frame time.
class SceneCameraEffectShake : public SceneCameraEffect
{
public:
    void Enter(Engine::Ref<Engine::VirtualCamera> sceneCamera, Engine::Ref<Engine::Camera> camera) override;
    void Tick(Engine::Ref<Engine::VirtualCamera> sceneCamera, Engine::Ref<Engine::Camera> camera,
              float DeltaSeconds) override;
    void Leave(Engine::Ref<Engine::VirtualCamera> sceneCamera, Engine::Ref<Engine::Camera> camera) override;

    void DeclareFields(Engine::Fields& fields) override;

    float shakeLevel = 3;      ///< The spread of the jolts, in two-hundredths of the screen.
    float setShakeTime = 0.5f; ///< In seconds. At 0 it neither shakes nor finishes.
    float shakeFps = 45;       ///< The most jolts in a second.

private:
    float m_fps = 0;
    float m_timeLeft = 0;
    float m_sinceJolt = 0;
};

} // namespace Zulmar
