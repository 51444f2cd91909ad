/*
 * Keeps a list of the living hooks, which enter and leave it as they are constructed and
 * destroyed.
 */
#include "engine/base/RestartHook.h"

#include <vector>

namespace Engine
{
namespace
{

std::vector<const RestartHook*>& Hooks()
{
    // Built inside the first hook's constructor, so it outlives hooks with static lifetime.
    static std::vector<const RestartHook*> hooks;
    return hooks;
}

} // namespace

RestartHook::RestartHook(void (*reset)()) : m_reset(reset)
{
    Hooks().push_back(this);
}

RestartHook::~RestartHook()
{
    std::erase(Hooks(), this);
}

void RestartHook::RunAll()
{
    // Walks a copy, so a reset may register another hook.
    for (const RestartHook* hook : std::vector(Hooks()))
        hook->m_reset();
}

void RestartHook::Withdraw(bool (*isRetired)(const void* code))
{
    std::erase_if(Hooks(), [&](const RestartHook* hook) { return isRetired(reinterpret_cast<void*>(hook->m_reset)); });
}

} // namespace Engine
