/*
 * Makes state machines, updates them every frame and shuts them down with the service.
 */
#include "framework/core/FsmService.h"

#include "engine/base/Time.h"

namespace Framework
{

ENGINE_REGISTER_TYPE(FsmService);

Engine::Ref<StateMachine> FsmService::CreateMachine(std::vector<std::unique_ptr<State>> states)
{
    auto machine = std::make_unique<StateMachine>(std::move(states));
    return m_machines.emplace_back(std::move(machine)).get();
}

void FsmService::OnFrame()
{
    // Dead machines are freed here, between updates, because a state may shut its machine down
    // from inside Update.
    std::erase_if(m_machines, [](const auto& machine) { return !machine->IsAlive(); });
    // An index stays valid when a state creates another machine and the vector reallocates.
    for (std::size_t i = 0; i < m_machines.size(); ++i)
        Guard([&] { m_machines[i]->Update(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime()); });
}

void FsmService::OnShutdown()
{
    for (std::size_t i = 0; i < m_machines.size(); ++i)
        Guard([&] { m_machines[i]->Shutdown(); });
}

} // namespace Framework
