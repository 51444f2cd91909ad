#pragma once

#include "engine/base/Delegate.h"
#include "framework/core/Service.h"

namespace Engine
{
class CodeModule;
class Method;
} // namespace Engine

namespace Zulmar
{

/// Loads the hot-update module, starts it, and passes the application's notifications on to the static methods of
/// its type "Zulmar.Hotfix.HotfixGameEntry". Only Start is required; docs/writing-a-module.md lists the others.
///
/// The module's bytes come from the ResourceService, which outside editor resource mode hands out nothing that the
/// signed version list does not vouch for.
class HotfixLoaderComponent final : public Framework::Service
{
public:
    using FailureCallback = Engine::Delegate<void(const std::string& errorMessage)>;

    /// Loads the module that the package configuration names, calls its Start one frame later, and then `OnFinish`.
    /// When any of that fails, the error is logged and goes to `onFailure` instead. A run has one module, so a
    /// second call helps only after a failure that left Assembly() null.
    void LoadHotfixDLL(Engine::Action OnFinish, FailureCallback onFailure = nullptr);

    /// Null until the module is loaded. It stays after ShutDown.
    const Engine::CodeModule* Assembly() const { return _assembly; }

    /// Calls the module's Shutdown, once, and ends all forwarding. A load in progress is abandoned.
    void ShutDown();

private:
    /// Each is null while it is not to be forwarded.
    struct EntryMethods
    {
        const Engine::Method* mUpdate = nullptr;
        const Engine::Method* mShutdown = nullptr;
        const Engine::Method* mOnApplicationQuit = nullptr;
        const Engine::Method* mOnApplicationPause = nullptr;
        const Engine::Method* mOnApplicationFocus = nullptr;
    };

    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnShutdown() override;

    Engine::Routine Load(FailureCallback onFailure);
    void HandOver();

    EntryMethods m_entry;
    const Engine::CodeModule* _assembly = nullptr;
    Engine::Action m_OnLoadHotfixDllFinish;
    Engine::RoutineHandle m_loading;
};

} // namespace Zulmar
