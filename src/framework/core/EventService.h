#pragma once

#include "engine/base/Signal.h"
#include "framework/core/ReferencePool.h"
#include "framework/core/Service.h"

#include <any>
#include <unordered_map>

namespace Framework
{

/// What an event carries. A handler casts it to the class that belongs to its id.
class GameEventArgs : public Reusable
{
public:
    virtual int Id() const = 0;
};

/// The framework's own events have the negative ids; the game has the others.
enum class FrameworkEventId
{
    WebRequestSuccess = -100,
    WebRequestFailure,
    ResourceUpdateStart,
    ResourceUpdateChanged,
    ResourceUpdateSuccess,
    ResourceUpdateFailure
};

template <FrameworkEventId Event>
class FrameworkEventArgs : public GameEventArgs
{
public:
    static constexpr int EventId = static_cast<int>(Event);

    int Id() const override { return EventId; }
};

using EventHandler = Engine::Delegate<void(const std::any& sender, const GameEventArgs& e)>;

/// Delivers events to the handlers subscribed to their id, in the order they subscribed. A handler's error is
/// logged, and the others still run. After delivery the argument goes to the ReferencePool.
class EventService final : public Service
{
public:
    void Subscribe(int id, EventHandler handler);

    /// One that is not subscribed is no error.
    void Unsubscribe(int id, const EventHandler& handler);
    bool IsSubscribed(int id, const EventHandler& handler) const;

    /// Delivers in this service's next step.
    void Fire(std::any sender, std::unique_ptr<GameEventArgs> e);

    /// Delivers before it returns.
    void FireNow(const std::any& sender, std::unique_ptr<GameEventArgs> e);

private:
    void OnFrame() override;
    void OnShutdown() override;

    std::unordered_map<int, Engine::Signal<void(const std::any&, const GameEventArgs&)>> m_handlers;
    std::vector<std::pair<std::any, std::unique_ptr<GameEventArgs>>> m_queue;
};

} // namespace Framework
