/*
 * Runs one effect at a time: Play enters it, and Update ticks it until IsFinish is set and then
 * leaves it. While there is no main camera, the effect waits.
 */
#include "shell/camera/SceneCameraEffect.h"

#include "engine/render/Camera.h"
#include "shell/core/GameEntry.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(SceneCameraEffect);

void SceneCameraEffect::Enter(Ref<VirtualCamera>, Ref<Camera>)
{
    OnCameraEffectStarted();
    // Reset so that an effect object can be played again.
    IsFinish = false;
}

void SceneCameraEffect::Tick(Ref<VirtualCamera>, Ref<Camera>, float) {}

void SceneCameraEffect::Leave(Ref<VirtualCamera>, Ref<Camera>)
{
    OnCameraEffectExited();
}

void SceneCameraEffectSlot::Play(std::shared_ptr<SceneCameraEffect> effect, Ref<VirtualCamera> sceneCamera)
{
    m_effect = effect;
    if (effect)
        effect->Enter(sceneCamera, GameEntry::MainCamera());
}

void SceneCameraEffectSlot::Update(Ref<VirtualCamera> sceneCamera, float deltaTime)
{
    // The copy keeps the effect alive while its own callbacks replace it.
    const std::shared_ptr<SceneCameraEffect> effect = m_effect;
    const Ref<Camera> camera = GameEntry::MainCamera();
    if (!effect || !camera)
        return;
    effect->Tick(sceneCamera, camera, deltaTime);
    // A Tick that plays another effect has already replaced this one, which then gets no Leave.
    if (!effect->IsFinish || effect != m_effect)
        return;

    // Emptied first, so that the exited callback can fill it again.
    m_effect = nullptr;
    effect->Leave(sceneCamera, camera);
}

} // namespace Zulmar
