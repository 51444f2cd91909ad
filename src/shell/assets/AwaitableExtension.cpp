/*
 * Turns the resource service's load callbacks into tasks. Load hands an AwaitedLoad to the service
 * and awaits its slot, which the callbacks fill with the asset or an error. AwaitLoadAssets awaits
 * such loads in turn and keeps what has arrived under a guard until the whole list is done.
 */
#include "shell/assets/AwaitableExtension.h"

#include "engine/base/ScopeExit.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

/// It goes with an abandoned load, and the service hands no asset to a callback whose object is gone.
struct AwaitedLoad : Object
{
    void OnLoadAssetSuccess(const std::string&, const std::shared_ptr<Asset>& asset, float, const std::any&) const
    {
        slot.SetResult(asset);
    }

    void OnLoadAssetFailure(const std::string&, Framework::LoadAssetStatus, const std::string& message,
                            const std::any&) const
    {
        slot.SetError(std::make_exception_ptr(Error(message)));
    }

    TaskSource<std::shared_ptr<Asset>> slot;
};

} // namespace

Task<std::vector<std::shared_ptr<Asset>>> AwaitableExtension::AwaitLoadAssets(Ref<Framework::ResourceService> resources,
                                                                              std::vector<std::string> assetNames)
{
    std::vector<std::shared_ptr<Asset>> assets;
    // Also runs on an error and when the task is dropped midway. Declared after `assets`, it is
    // destroyed first, while the list still exists.
    const ScopeExit giveBackUnlessDone(
        [&]
        {
            for (const std::shared_ptr<Asset>& asset : assets)
                if (resources)
                    resources->UnloadAsset(asset);
        });
    for (const std::string& name : assetNames)
        assets.push_back(co_await Load(*resources, name));
    // Empties the list, so the guard finds nothing to give back.
    co_return std::exchange(assets, {});
}

Task<std::shared_ptr<Asset>> AwaitableExtension::Load(Framework::ResourceService& resources,
                                                      const std::string& assetName)
{
    // Lives in the coroutine's frame, so the address given to the service holds while this waits.
    AwaitedLoad load;
    resources.LoadAsset(assetName,
                        {{&load, &AwaitedLoad::OnLoadAssetSuccess}, {&load, &AwaitedLoad::OnLoadAssetFailure}});
    const Task arrival = load.slot.GetTask();
    co_return co_await arrival;
}

} // namespace Zulmar
