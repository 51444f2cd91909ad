/*
 * Shakes the main camera by moving its viewport off centre at random, a limited number of times a
 * second. Enter copies the settings and starts the countdown, Tick runs it down and jolts, and
 * Leave centres the viewport again.
 */
#include "shell/camera/SceneCameraEffectShake.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

constexpr float ShakeDelta = 0.005f;

// A fitted viewport is always centred, so its size alone says where it belongs. Remembering the place instead would
// go wrong after a shake that was cut short.
void OffsetViewport(Ref<Camera> camera, float x, float y)
{
    if (!camera)
        return;
    // A viewport 0.8 wide leaves 0.2 over, so its centred x is 0.1, and the jolt is added to that.
    camera->viewport.x = (1 - camera->viewport.width) / 2 + x;
    camera->viewport.y = (1 - camera->viewport.height) / 2 + y;
}

} // namespace

ENGINE_REGISTER_TYPE(SceneCameraEffectShake);

void SceneCameraEffectShake::Enter(Ref<VirtualCamera> sceneCamera, Ref<Camera> camera)
{
    SceneCameraEffect::Enter(sceneCamera, camera);
    m_fps = shakeFps;
    m_timeLeft = setShakeTime;
    // At the default 45 jolts a second the interval is about 0.022, so the first tick already
    // jolts. At 20 it is 0.05, and the first jolt waits.
    m_sinceJolt = 0.03f;
}

void SceneCameraEffectShake::Tick(Ref<VirtualCamera>, Ref<Camera> camera, float)
{
    if (m_timeLeft <= 0)
        return;
    m_timeLeft -= Time::DeltaTime();
    if (m_timeLeft <= 0)
    {
        IsFinish = true;
        return;
    }

    m_sinceJolt += Time::DeltaTime();
    // The test for 0 comes first, so that the division is never by zero. At that rate the time
    // runs out without a jolt.
    if (m_fps == 0 || m_sinceJolt <= 1 / m_fps)
        return;
    m_sinceJolt = 0;
    const float x = ShakeDelta * (shakeLevel * Random::Value() - 1);
    const float y = ShakeDelta * (shakeLevel * Random::Value() - 1);
    OffsetViewport(camera, x, y);
}

void SceneCameraEffectShake::Leave(Ref<VirtualCamera> sceneCamera, Ref<Camera> camera)
{
    OffsetViewport(camera, 0, 0);
    // A tick that comes after this returns at its first test and cannot move the viewport again.
    m_timeLeft = 0;
    SceneCameraEffect::Leave(sceneCamera, camera);
}

void SceneCameraEffectShake::DeclareFields(Fields& fields)
{
    fields.Add("shakeLevel", shakeLevel).Add("setShakeTime", setShakeTime).Add("shakeFps", shakeFps);
}

} // namespace Zulmar
