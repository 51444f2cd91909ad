/*
 * Plays the shots of a PVP rig from a queue that it shares with the caller. StartHead begins the
 * front entry and switches to its camera; OnFrame then ages that entry, removes it once it has
 * finished and starts the next. The switch itself sets the state, activates its camera and gives
 * the brain the blend. The cameras are indexed by state, so ShotFields and State must keep the
 * same order.
 */
#include "shell/camera/SceneCameraPVPControls.h"

#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "engine/render/Camera.h"
#include "shell/core/GameEntry.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

// In the order of the states.
constexpr std::pair<std::string_view, Ref<VirtualCamera> SceneCameraPVPControls::*> ShotFields[] = {
    {"centerFarVirtualCamera", &SceneCameraPVPControls::centerFarVirtualCamera},
    {"centerNearVirtualCamera", &SceneCameraPVPControls::centerNearVirtualCamera},
    {"redVirtualCamera", &SceneCameraPVPControls::redVirtualCamera},
    {"redUpVirtualCamera", &SceneCameraPVPControls::redUpVirtualCamera},
    {"blueVirtualCamera", &SceneCameraPVPControls::blueVirtualCamera},
    {"blueUpVirtualCamera", &SceneCameraPVPControls::blueUpVirtualCamera},
    {"redBigAttackStartVirtualCamera", &SceneCameraPVPControls::redBigAttackStartVirtualCamera},
    {"redBigAttackEndVirtualCamera", &SceneCameraPVPControls::redBigAttackEndVirtualCamera},
    {"blueBigAttackStartVirtualCamera", &SceneCameraPVPControls::blueBigAttackStartVirtualCamera},
    {"blueBigAttackEndVirtualCamera", &SceneCameraPVPControls::blueBigAttackEndVirtualCamera},
    {"victoryStartVirtualCamera", &SceneCameraPVPControls::victoryStartVirtualCamera},
    {"victoryEndVirtualCamera", &SceneCameraPVPControls::victoryEndVirtualCamera},
    {"failStartVirtualCamera", &SceneCameraPVPControls::failStartVirtualCamera},
    {"failEndVirtualCamera", &SceneCameraPVPControls::failEndVirtualCamera}};

} // namespace

ENGINE_REGISTER_TYPE(SceneCameraPVPControls);

void SceneCameraPVPControls::FSceneCameraQueueBlendPlay::Begin()
{
    // Clears what an earlier play left behind. An Exit made before the entry reached the head is
    // undone too.
    m_PastTime = 0;
    m_IsFinish = false;
}

void SceneCameraPVPControls::FSceneCameraQueueBlendPlay::Update(float deltaTime)
{
    m_PastTime += deltaTime;
    // An entry of 0 seconds finishes at its first update. Time beyond the duration is not passed
    // on: in frames of 0.2, an entry of 0.5 ends at 0.6 and the next one starts from 0.
    if (duration <= m_PastTime)
        m_IsFinish = true;
}

void SceneCameraPVPControls::SwitchVirtualCameraQueue(std::shared_ptr<Queue> queue)
{
    // The entries left in the old queue are not removed from it. An empty queue, or none, ends the
    // playing and keeps the present shot.
    m_BlendPlays = std::move(queue);
    StartHead();
}

void SceneCameraPVPControls::SwitchVirtualCamera(FSceneCameraQueueBlendPlay blendPlay)
{
    state = blendPlay.state;
    // In a state without a camera, such as Stay, ActiveVirtualCamera goes on answering the one
    // before.
    if (const Ref<VirtualCamera> camera = ActivateState())
        currVirtualCamera = camera;
    if (const Ref<CameraBrain> driver = Brain())
        driver->defaultBlend = {blendPlay.style, blendPlay.duration};
}

void SceneCameraPVPControls::DeclareFields(Fields& fields)
{
    fields.Add("mainCamera", mainCamera).Add("brain", brain).Add("state", state);
    for (const auto& [name, field] : ShotFields)
        fields.Add(name, this->*field);
}

void SceneCameraPVPControls::OnWake()
{
    // The state set in the scene's data is used only when there is no GameEntry::Base.
    if (GameEntry::Base)
        state = State::CenterFar;
    ActivateState();
}

void SceneCameraPVPControls::OnFrame()
{
    if (!m_BlendPlays || m_BlendPlays->empty())
        return;
    // At a game speed of 2, an entry of 0.5 seconds leaves the queue after 0.25.
    m_BlendPlays->front().Update(Time::DeltaTime() * m_gameSpeed);
    if (!m_BlendPlays->front().m_IsFinish)
        return;
    m_BlendPlays->pop_front();
    StartHead();
}

Ref<VirtualCamera> SceneCameraPVPControls::ActivateState()
{
    if (m_cameras.empty())
        for (const auto& [name, field] : ShotFields)
            m_cameras.push_back(this->*field);
    // The table fills the indices 0 to 13. Stay is 14, one past the last camera.
    return ActivateOnly(m_cameras, static_cast<int>(state));
}

void SceneCameraPVPControls::StartHead()
{
    if (!m_BlendPlays || m_BlendPlays->empty())
        return;
    // Begin works on the entry in the queue, where OnFrame counts its time. The switch below gets
    // a copy.
    m_BlendPlays->front().Begin();
    SwitchVirtualCamera(m_BlendPlays->front());
}

} // namespace Zulmar
