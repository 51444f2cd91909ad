/*
 * Routes events to the handlers stored under their id. Fire puts an event in a queue that OnFrame
 * later drains through FireNow, which calls the handlers and then gives the event up. After the
 * shutdown both stores are empty, and Subscribe and Fire do nothing.
 */
#include "framework/core/EventService.h"

namespace Framework
{

ENGINE_REGISTER_TYPE(EventService);

void EventService::Subscribe(int id, EventHandler handler)
{
    if (!IsShutDown())
        m_handlers[id].Add(std::move(handler));
}

void EventService::Unsubscribe(int id, const EventHandler& handler)
{
    if (const auto handlers = m_handlers.find(id); handlers != m_handlers.end())
        handlers->second.Remove(handler);
}

bool EventService::IsSubscribed(int id, const EventHandler& handler) const
{
    const auto handlers = m_handlers.find(id);
    return handlers != m_handlers.end() && handlers->second.Contains(handler);
}

void EventService::Fire(std::any sender, std::unique_ptr<GameEventArgs> e)
{
    if (!IsShutDown())
        m_queue.emplace_back(std::move(sender), std::move(e));
}

void EventService::FireNow(const std::any& sender, std::unique_ptr<GameEventArgs> e)
{
    if (const auto handlers = m_handlers.find(e->Id()); handlers != m_handlers.end())
        handlers->second.ForEach([&](const EventHandler& handler) { Guard([&] { handler(sender, *e); }); });
    // The event is cleared here and may be freed, so a handler must not keep a reference to it.
    ReferencePool::Release(std::move(e));
}

void EventService::OnFrame()
{
    // The exchange empties the queue before the loop, so an event that a handler fires waits for
    // the next step and does not grow the vector being walked.
    for (auto& [sender, e] : std::exchange(m_queue, {}))
        FireNow(sender, std::move(e));
}

void EventService::OnShutdown()
{
    m_handlers.clear();
    m_queue.clear();
}

} // namespace Framework
