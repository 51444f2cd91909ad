#pragma once

#include "framework/core/Service.h"
#include "framework/core/StateMachine.h"

namespace Framework
{

/// Owns state machines and updates them every frame. StateMachine::Shutdown ends one early.
class FsmService final : public Service
{
public:
    /// The machine is in no state until its first ChangeState.
    Engine::Ref<StateMachine> CreateMachine(std::vector<std::unique_ptr<State>> states);

private:
    void OnFrame() override;
    void OnShutdown() override;

    std::vector<std::unique_ptr<StateMachine>> m_machines;
};

} // namespace Framework
