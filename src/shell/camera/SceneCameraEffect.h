#pragma once

#include "engine/base/Delegate.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/io/DataAsset.h"

namespace Zulmar
{

/// Something that happens to the view for a while. Play it through SceneCameraController::PlayCameraEffect.
///
/// `sceneCamera` is the virtual camera in use and `camera` the main camera; either may be empty. An effect that is
/// replaced before it has finished gets no Leave.
class SceneCameraEffect : public Engine::DataAsset
{
public:
    virtual void Enter(Engine::Ref<Engine::VirtualCamera> sceneCamera, Engine::Ref<Engine::Camera> camera);
    virtual void Tick(Engine::Ref<Engine::VirtualCamera> sceneCamera, Engine::Ref<Engine::Camera> camera,
                      float DeltaSeconds);
    virtual void Leave(Engine::Ref<Engine::VirtualCamera> sceneCamera, Engine::Ref<Engine::Camera> camera);

    /// Either may play another effect, or change the controller's mode.
    Engine::Action OnCameraEffectStarted;
    Engine::Action OnCameraEffectExited;

    /// Set it to end the effect after its next tick.
    bool IsFinish = false;
};

/// Plays one effect at a time on the main camera.
class SceneCameraEffectSlot
{
public:
    /// Replaces the effect that is playing. An empty one only drops that.
    void Play(std::shared_ptr<SceneCameraEffect> effect, Engine::Ref<Engine::VirtualCamera> sceneCamera);

    /// Waits while there is no main camera.
    void Update(Engine::Ref<Engine::VirtualCamera> sceneCamera, float deltaTime);

private:
    std::shared_ptr<SceneCameraEffect> m_effect;
};

} // namespace Zulmar
