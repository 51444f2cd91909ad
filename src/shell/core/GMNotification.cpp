/*
 * Passes the game's events to the framework's event service, wrapping each id and its data in a
 * pooled GMEventArgs. All four operations test GameEntry::Event first, so an event pushed while it
 * is null is dropped, not kept for later.
 */
#include "shell/core/GMNotification.h"

#include "shell/core/GameEntry.h"

namespace Zulmar
{

std::unique_ptr<GMEventArgs> GMEventArgs::Create(int eventId, std::any userData)
{
    auto e = Framework::ReferencePool::Acquire<GMEventArgs>();
    // Both fields are set on every acquisition, so nothing from an earlier use of a pooled object
    // shows through.
    e->m_id = eventId;
    e->UserData = std::move(userData);
    return e;
}

void GMNotification::AddNotification(int eventId, const Framework::EventHandler& handler)
{
    // The test keeps a repeated call from subscribing the same handler twice.
    if (GameEntry::Event && !GameEntry::Event->IsSubscribed(eventId, handler))
        GameEntry::Event->Subscribe(eventId, handler);
}

void GMNotification::RemoveNotification(int eventId, const Framework::EventHandler& handler)
{
    if (GameEntry::Event)
        GameEntry::Event->Unsubscribe(eventId, handler);
}

void GMNotification::Push(std::any sender, int eventId, std::any userData)
{
    if (GameEntry::Event)
        GameEntry::Event->Fire(std::move(sender), GMEventArgs::Create(eventId, std::move(userData)));
}

void GMNotification::PushNow(const std::any& sender, int eventId, std::any userData)
{
    if (GameEntry::Event)
        GameEntry::Event->FireNow(sender, GMEventArgs::Create(eventId, std::move(userData)));
}

} // namespace Zulmar
