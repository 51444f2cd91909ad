#pragma once

#include "framework/core/EventService.h"
#include "shell/core/ProcedureBase.h"
#include "shell/core/Records.h"

namespace Framework
{
struct UpdateVersionListCallbacks;
}

namespace Zulmar
{

/// What the procedures of the start-up chain have in common. docs/startup.md draws the chain.
///
/// A callback never changes the procedure: it names the next one, and the change comes with the next update.
class StartupProcedure : public ProcedureBase
{
public:
    bool UseNativeDialog() const override { return true; }

protected:
    virtual void Enter() {}
    virtual void Leave() {}

    /// Once a frame, until the next procedure is named.
    virtual void Update() {}

    Framework::StateMachine& Machine() const { return *m_machine; }

    template <std::derived_from<StartupProcedure> Next>
    void ChangeOnNextUpdate()
    {
        m_next = &typeid(Next);
    }

    /// Hands the framework's events of one class to a method of this procedure, until it leaves.
    template <class Self, class Args>
    void Listen(void (Self::*method)(const Args&))
    {
        Subscribe(Args::EventId, [this, method](const std::any&, const Framework::GameEventArgs& e)
                  { (static_cast<Self*>(this)->*method)(static_cast<const Args&>(e)); });
    }

    /// Fetches the version list that `record` describes from the download base.
    static void UpdateVersionList(const VersionInfo& record, Framework::UpdateVersionListCallbacks callbacks);

    /// Writes the local version file. A failure is logged and stops nothing: the next start finds the record behind
    /// the resources, and catches up.
    static void SaveLocalVersion();

private:
    void OnInit(Framework::StateMachine& machine) final;
    void OnEnter(Framework::StateMachine& machine) final;
    void OnUpdate(Framework::StateMachine& machine, float elapseSeconds, float realElapseSeconds) final;
    void OnLeave(Framework::StateMachine& machine, bool isShutdown) final;

    void Subscribe(int id, Framework::EventHandler handler);

    Framework::StateMachine* m_machine = nullptr;
    const std::type_info* m_next = nullptr;
    std::vector<std::pair<int, Framework::EventHandler>> m_subscriptions;
};

} // namespace Zulmar

/// Registers a procedure under the name that the first scene knows it by.
#define ZULMAR_REGISTER_PROCEDURE(Type)                                                                                \
    static const ::Engine::TypeRegistration<Type> s_registrationOf##Type("Zulmar." #Type)
