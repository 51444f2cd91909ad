#pragma once

#include "engine/base/Delegate.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine
{

template <class Signature>
class Signal;

/// A list of listeners, called in the order they were added. Not thread-safe.
///
/// A listener may do anything to the signal, even destroy it. One that is removed during a call is not called any
/// more; one that is added waits for the next call. An error from a listener ends the call and reaches the caller.
template <class... Args>
class Signal<void(Args...)>
{
public:
    using Listener = Delegate<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&& other) noexcept
    {
        Clear();
        m_state = std::move(other.m_state);
        return *this;
    }
    ~Signal() { Clear(); }

    /// The same listener may be added more than once.
    void Add(Listener listener)
    {
        if (!m_state)
            m_state = std::make_shared<State>();
        Compact();
        m_state->listeners.push_back(std::move(listener));
    }

    /// Removes the last listener that equals `listener`, and answers whether there was one.
    bool Remove(const Listener& listener)
    {
        if (!m_state)
            return false;
        const auto found = std::find(m_state->listeners.rbegin(), m_state->listeners.rend(), listener);
        if (found == m_state->listeners.rend())
            return false;
        *found = nullptr;
        Compact();
        return true;
    }

    bool Contains(const Listener& listener) const
    {
        return m_state && std::ranges::find(m_state->listeners, listener) != m_state->listeners.end();
    }

    void Clear()
    {
        if (const std::shared_ptr<State> state = std::move(m_state))
            state->listeners.clear();
    }

    std::size_t Count() const
    {
        return m_state ? std::ranges::count_if(m_state->listeners, [](const Listener& each) { return bool(each); }) : 0;
    }

    void operator()(Args... args) const
    {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

    /// Walks the listeners as a call does, for an owner that guards each one.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        const std::shared_ptr<State> state = m_state;
        if (!state)
            return;
        for (std::size_t i = 0, count = state->listeners.size(); i < count && i < state->listeners.size(); ++i)
            if (state->listeners[i])
                visit(state->listeners[i]);
    }

private:
    struct State
    {
        std::vector<Listener> listeners;
    };

    // Every walk in progress shares the state, and needs the listeners to keep their places.
    void Compact()
    {
        if (m_state.use_count() == 1)
            std::erase_if(m_state->listeners, [](const Listener& each) { return !each; });
    }

    std::shared_ptr<State> m_state;
};

} // namespace Engine
