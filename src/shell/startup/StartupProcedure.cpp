/*
 * Turns the state machine's calls into the simpler Enter, Update and Leave of the derived
 * procedures. A procedure named by ChangeOnNextUpdate waits in m_next until OnUpdate finds it and
 * changes state instead of calling Update. Subscribe records every handler, so that OnLeave can
 * remove them without help from the derived class.
 */
#include "shell/startup/StartupProcedure.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"

namespace Zulmar
{

void StartupProcedure::UpdateVersionList(const VersionInfo& record, Framework::UpdateVersionListCallbacks callbacks)
{
    GameEntry::Resource->UpdateVersionList(record.VersionListLength, record.VersionListHashCode,
                                           record.VersionListZipLength, record.VersionListZipHashCode,
                                           std::move(callbacks));
}

void StartupProcedure::SaveLocalVersion()
{
    try
    {
        GameEntry::SaveVersionInfo();
    }
    catch (const Engine::IoError&)
    {
        Engine::LogCurrentError("The local version cannot be saved");
    }
}

void StartupProcedure::OnInit(Framework::StateMachine& machine)
{
    m_machine = &machine;
}

void StartupProcedure::OnEnter(Framework::StateMachine&)
{
    GMDebug::Log(Engine::Format("[Procedure] {0}", ClassName()));
    // A procedure that is entered again still holds the name from its last run, and would leave at
    // its first update if this were not cleared.
    m_next = nullptr;
    Enter();
}

void StartupProcedure::OnUpdate(Framework::StateMachine& machine, float, float)
{
    if (m_next)
        machine.ChangeState(*m_next);
    else
        Update();
}

void StartupProcedure::OnLeave(Framework::StateMachine&, bool)
{
    // The exchange empties the list even when GameEntry::Event is null and nothing can be
    // unsubscribed.
    for (const auto& [id, handler] : std::exchange(m_subscriptions, {}))
        if (GameEntry::Event)
            GameEntry::Event->Unsubscribe(id, handler);
    Leave();
}

void StartupProcedure::Subscribe(int id, Framework::EventHandler handler)
{
    GameEntry::Event->Subscribe(id, handler);
    m_subscriptions.emplace_back(id, std::move(handler));
}

} // namespace Zulmar
