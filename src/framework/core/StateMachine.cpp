/*
 * Runs one state at a time out of a fixed set. ChangeState finds the target by class, lets the
 * current state leave and the new one enter; Update reaches the current state alone. Shutdown is
 * final, and states may call it from their own callbacks.
 */
#include "framework/core/StateMachine.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <algorithm>
#include <utility>

namespace Framework
{

StateMachine::StateMachine(std::vector<std::unique_ptr<State>> states) : m_states(std::move(states))
{
    for (const auto& state : m_states)
        state->OnInit(*this);
}

void StateMachine::ChangeState(const std::type_info& type)
{
    if (!IsAlive())
        return;
    const auto isWanted = [&type](const State* state) { return typeid(*state) == type; };
    // The search comes before the leave, so a missing state throws while the current one is still
    // in place. A class derived from the wanted one does not match.
    const auto next = std::ranges::find_if(m_states, isWanted, &std::unique_ptr<State>::get);
    if (next == m_states.end())
        throw Engine::Error(Engine::Format("The state machine has no state {0}.", type.name()));

    // No state is current while the old one leaves, so a Shutdown from its OnLeave does not make
    // it leave twice.
    if (State* const last = std::exchange(m_current, nullptr))
        last->OnLeave(*this, false);
    if (!IsAlive())
        return;
    m_current = next->get();
    m_current->OnEnter(*this);
}

void StateMachine::Update(float elapseSeconds, float realElapseSeconds)
{
    if (m_current)
        m_current->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void StateMachine::Shutdown()
{
    if (!IsAlive())
        return;
    // Marked dead first, so a ChangeState or Shutdown called from the callbacks below returns at
    // once.
    MarkDead();
    if (State* const last = std::exchange(m_current, nullptr))
        last->OnLeave(*this, true);
    for (const auto& state : m_states)
    {
        state->OnDestroy(*this);
        state->MarkDead();
    }
}

const std::any& StateMachine::DataOfType(const std::string& name, const std::type_info& type) const
{
    const auto found = m_data.find(name);
    if (found == m_data.end() || found->second.type() != type)
        throw Engine::Error(Engine::Format("The state machine has no data '{0}' of that type.", name));
    return found->second;
}

} // namespace Framework
