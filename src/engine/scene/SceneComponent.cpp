/*
 * Takes a component through its life, from waking to destruction, and notifies it on the way. Each
 * step compares the flags with the present state and sets its own flag before it notifies, so a
 * call back into this code from a notification does not repeat the step. A running component waits
 * in awaitingFirstFrame until it has started, and from then on stands on the step lists.
 */
#include "engine/scene/SceneComponent.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneState.h"

#include <algorithm>

namespace Engine
{
namespace
{

void ThrowIfTransform(const SceneComponent& component)
{
    if (&component == &component.GetTransform())
        throw Error("A transform goes only with its object.");
}

} // namespace

Transform& SceneComponent::GetTransform() const
{
    return m_owner->GetTransform();
}

void SceneComponent::SetEnabled(bool enabled)
{
    // Before the component has woken, this only stores the switch, which FollowActivity reads
    // later.
    m_enabled = enabled;
    FollowActivity();
}

void SceneComponent::Destroy()
{
    ThrowIfTransform(*this);
    SceneState::Get().doomedComponents.emplace_back(this);
}

void SceneComponent::DestroyNow()
{
    ThrowIfTransform(*this);
    if (m_destroying)
        return;
    // Refs still reach the component during its last notifications, because it is marked dead only
    // afterwards.
    BeginDestruction();
    MarkDead();

    if (m_owner->m_rect == this)
        m_owner->m_rect = nullptr;
    auto& components = m_owner->m_components;
    // Looked up only now, since the notifications may have changed the list. The memory moves to
    // deadComponents because a method of this component may still be running further up the stack.
    const auto place = std::ranges::find(components, this, &std::unique_ptr<SceneComponent>::get);
    SceneState::Get().deadComponents.push_back(std::move(*place));
    components.erase(place);
}

RoutineHandle SceneComponent::StartRoutine(Routine routine)
{
    if (m_destroying || !m_owner->ActiveInHierarchy())
    {
        Log::Error(Format("{0}: a routine cannot start on an inactive object.", m_owner->Path()));
        return nullptr;
    }
    auto& routines = SceneState::Get().routines;
    const RoutineHandle handle =
        routines.emplace_back(std::make_unique<RunningRoutine>(*this, std::move(routine))).get();
    // Drops the handles of routines that have ended, so that the list does not grow with each
    // start.
    std::erase_if(m_routines, [](RoutineHandle each) { return !each; });
    m_routines.push_back(handle);
    // Comes after the handle is stored, so that a routine which deactivates or destroys its owner
    // before the first wait is stopped with the others.
    handle->Resume();
    return handle;
}

void SceneComponent::StopRoutine(RoutineHandle routine)
{
    if (routine)
        routine->Stop();
}

void SceneComponent::StopAllRoutines()
{
    std::ranges::for_each(m_routines, StopRoutine);
    m_routines.clear();
}

void SceneComponent::OnFixedStep()
{
    SceneState::Get().steps[FixedStep].RemoveForGood(*this);
}

void SceneComponent::OnFrame()
{
    SceneState::Get().steps[FrameStep].RemoveForGood(*this);
}

void SceneComponent::OnLateFrame()
{
    SceneState::Get().steps[LateStep].RemoveForGood(*this);
}

void SceneComponent::WakeIfDue()
{
    if (m_woken || m_destroying || !m_owner->ActiveInHierarchy())
        return;
    m_woken = true;
    Guard([this] { OnWake(); });
}

// Goes by the present state alone, so a notification may switch anything on or off again, itself included.
void SceneComponent::FollowActivity()
{
    if (!m_woken)
        return;
    const bool present = !m_destroying && m_owner->ActiveInHierarchy();
    // Depends on the object and not on m_enabled: a component that is merely switched off keeps
    // its routines.
    if (!present)
        StopAllRoutines();
    if (m_running == (present && m_enabled))
        return;
    m_running = !m_running;

    SceneState& scene = SceneState::Get();
    if (!m_running)
    {
        for (StepList& list : scene.steps)
            list.Remove(*this);
        Guard([this] { OnDisabled(); });
        return;
    }
    // Switching off and on before the first frame queues the component twice. RunFirstFrame finds
    // m_started set at the second entry and does nothing.
    if (m_started)
        for (StepList& list : scene.steps)
            list.Add(*this);
    else
        scene.awaitingFirstFrame.emplace_back(this);
    Guard([this] { OnEnabled(); });
}

void SceneComponent::RunFirstFrame()
{
    if (m_started || !m_running)
        return;
    m_started = true;
    // Listed before the notification, so that a component which disables itself in OnFirstFrame is
    // taken off again.
    for (StepList& list : SceneState::Get().steps)
        list.Add(*this);
    Guard([this] { OnFirstFrame(); });
}

void SceneComponent::BeginDestruction()
{
    if (std::exchange(m_destroying, true))
        return;
    // FollowActivity ignores a component that has not woken, yet another component may already
    // have started a routine on it.
    StopAllRoutines();
    FollowActivity();
    if (m_woken)
        Guard([this] { OnDestroyed(); });
}

void SceneComponent::ReportError() const
{
    LogCurrentError(ClassName().empty() ? m_owner->Path() : Format("{0} ({1})", m_owner->Path(), ClassName()));
}

} // namespace Engine
