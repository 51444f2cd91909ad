#pragma once

namespace Engine
{

/// Resets static state that must not outlive a run. Define one beside the state:
///
///     const RestartHook s_forgetListeners([] { s_listeners.clear(); });
///
/// The hooks run on the main thread after the scene is gone, at a restart and at the end, in no set order.
class RestartHook
{
public:
    explicit RestartHook(void (*reset)());
    RestartHook(const RestartHook&) = delete;
    RestartHook& operator=(const RestartHook&) = delete;
    ~RestartHook();

    static void RunAll();

    /// For good: the hooks whose code lies where `isRetired` says.
    static void Withdraw(bool (*isRetired)(const void* code));

private:
    void (*m_reset)();
};

} // namespace Engine
