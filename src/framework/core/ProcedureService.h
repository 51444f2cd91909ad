#pragma once

#include "framework/core/Service.h"
#include "framework/core/StateMachine.h"

namespace Framework
{

/// One step of the game's life. The scene names it, so it registers itself under its full name:
///
///     static const Engine::TypeRegistration<ProcedureLaunch> s_launchType("Zulmar.ProcedureLaunch");
class Procedure : public State
{
};

/// Runs the procedures as one state machine. It starts in its first per-frame step, when every component of the
/// scene has had its first frame. A wrong name or entrance is a FatalError.
class ProcedureService final : public Service
{
public:
    struct Entry
    {
        std::string type;
        bool enabled = false;

        void DeclareFields(Engine::Fields& fields);
    };

    /// Nothing before the start and after the shutdown.
    Procedure* CurrentProcedure() const;

    /// The name that the current procedure is registered under; empty when there is none.
    std::string_view CurrentProcedureName() const;

    void DeclareFields(Engine::Fields& fields) override;

    std::vector<Entry> procedures;
    int entranceIndex = 0;

private:
    void OnFrame() override;
    void OnShutdown() override;
    void StartMachine();

    std::unique_ptr<StateMachine> m_machine;
};

} // namespace Framework
