/*
 * Keeps three separate lists of handlers and runs each from its own service callback. The Add
 * methods append, the Del methods blank an entry through Remove, and Run drops blank entries
 * before it calls the rest.
 */
#include "shell/core/UpdateBeatComponent.h"

#include <algorithm>

namespace Zulmar
{

using Engine::Action;

ENGINE_REGISTER_TYPE(UpdateBeatComponent);

void UpdateBeatComponent::AddUpdateListener(std::any listener, Action update)
{
    m_listenUpdateActions.push_back({std::move(listener), std::move(update)});
}

void UpdateBeatComponent::AddLateUpdateListener(std::any listener, Action lateUpdate)
{
    m_listenLateUpdateActions.push_back({std::move(listener), std::move(lateUpdate)});
}

void UpdateBeatComponent::AddFixedUpdateListener(std::any listener, Action fixedUpdate)
{
    m_listenFixedUpdateActions.push_back({std::move(listener), std::move(fixedUpdate)});
}

void UpdateBeatComponent::DelUpdateListener(const Action& update)
{
    Remove(m_listenUpdateActions, update);
}

void UpdateBeatComponent::DelLateUpdateListener(const Action& lateUpdate)
{
    Remove(m_listenLateUpdateActions, lateUpdate);
}

void UpdateBeatComponent::DelFixedUpdateListener(const Action& fixedUpdate)
{
    Remove(m_listenFixedUpdateActions, fixedUpdate);
}

void UpdateBeatComponent::Run(Beat& beat)
{
    std::erase_if(beat, [](const UpdateBeatData& entry) { return !entry.Handler; });
    // Goes by index and reads the size anew each round, because a handler may add to this very
    // list and move its storage.
    for (std::size_t i = 0; i < beat.size() && !IsShutDown(); ++i)
        Guard(beat[i].Handler);
}

// The entry keeps its place until the next beat, or a handler that removes itself would make its neighbour miss one.
void UpdateBeatComponent::Remove(Beat& beat, const Action& handler)
{
    // Searches from the back: removing A from A, B, A blanks the third entry. A handler that is
    // not found changes nothing.
    const auto entry = std::ranges::find(beat.rbegin(), beat.rend(), handler, &UpdateBeatData::Handler);
    if (entry != beat.rend())
        *entry = {};
}

} // namespace Zulmar
