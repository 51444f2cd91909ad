#include "shell/hotfix/HotfixLoaderComponent.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/module/CodeModule.h"
#include "framework/resource/ResourceService.h"
#include "shell/assets/AssetUtility.h"
#include "shell/assets/AwaitableExtension.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/core/Utility.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

Task<std::shared_ptr<TextAsset>> LoadModuleFile(std::string fileName)
{
    const std::string path = AssetUtility::GetHotfixDLLAsset(fileName);
    Task loading = AwaitableExtension::AwaitLoadAsset<TextAsset>(GameEntry::Resource, path);
    const std::shared_ptr<TextAsset> file = co_await loading;
    GameEntry::Resource->UnloadAsset(file);
    co_return file;
}

template <class... Args>
void ForwardToEntry(const Method* method, Args... arguments)
{
    if (method)
        method->Invoke({}, arguments...);
}

} // namespace

ENGINE_REGISTER_TYPE(HotfixLoaderComponent);

void HotfixLoaderComponent::LoadHotfixDLL(Action OnFinish, FailureCallback onFailure)
{
    if (_assembly || m_loading)
        throw Error("The hot-update module is loaded once in a run.");
    m_OnLoadHotfixDllFinish = std::move(OnFinish);
    m_loading = StartRoutine(Load(std::move(onFailure)));
}

void HotfixLoaderComponent::ShutDown()
{
    StopRoutine(m_loading);
    ForwardToEntry(std::exchange(m_entry, {}).mShutdown);
}

void HotfixLoaderComponent::OnFrame()
{
    ForwardToEntry(m_entry.mUpdate, Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void HotfixLoaderComponent::OnApplicationPause(bool paused)
{
    ForwardToEntry(m_entry.mOnApplicationPause, paused);
}

void HotfixLoaderComponent::OnApplicationFocus(bool focused)
{
    ForwardToEntry(m_entry.mOnApplicationFocus, focused);
}

void HotfixLoaderComponent::OnApplicationQuit()
{
    ForwardToEntry(m_entry.mOnApplicationQuit);
}

void HotfixLoaderComponent::OnShutdown()
{
    ShutDown();
}

Routine HotfixLoaderComponent::Load(FailureCallback onFailure)
{
    try
    {
        const std::string name = Utility::Resource::PackageInfo().value().HotfixModule;
        Task loadingCode = LoadModuleFile(name + ".dll");
        const std::shared_ptr<TextAsset> code = co_await loadingCode;
        Task loadingSymbols = LoadModuleFile(name + ".pdb");
        const std::shared_ptr<TextAsset> symbols = co_await loadingSymbols;
        _assembly = &CodeModule::Load(name, code->bytes, symbols->bytes);

        co_await NextFrame();
        HandOver();
    }
    catch (const FatalError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error(Format("The hot-update module did not start: {0}", error.what()));
        StopRoutine(m_loading);
        onFailure(error.what());
        co_return;
    }

    // Not when the module's Start has shut the game down.
    if (m_loading)
        m_OnLoadHotfixDllFinish();
}

void HotfixLoaderComponent::HandOver()
{
    GMDebug::LogError("开始加载热更程序集.");
    const TypeInfo& entry = _assembly->GetType("Zulmar.Hotfix.HotfixGameEntry");
    const auto find = [&](std::string_view name) { return entry.FindMethod(name, MethodKind::Static); };
    m_entry = {find("Update"), find("Shutdown"), find("OnApplicationQuit"), find("OnApplicationPause"),
               find("OnApplicationFocus")};

    const Method* const start = find("Start");
    if (!start)
        throw Error(Format("{0} has no public static method Start.", entry.FullName()));
    start->Invoke({});
}

} // namespace Zulmar
