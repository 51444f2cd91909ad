#include "shell/assets/AwaitableExtension.h"

namespace Zulmar
{

using namespace Engine;

Task<std::vector<std::shared_ptr<Asset>>> AwaitableExtension::AwaitLoadAssets(Ref<Framework::ResourceService> resources,
                                                                              std::vector<std::string> assetNames)
{
    std::vector<std::shared_ptr<Asset>> assets;
    try
    {
        for (const std::string& name : assetNames)
            assets.push_back(co_await Load(*resources, name));
    }
    catch (const Error&)
    {
        for (const std::shared_ptr<Asset>& asset : assets)
            resources->UnloadAsset(asset);
        throw;
    }
    co_return assets;
}

Task<std::shared_ptr<Asset>> AwaitableExtension::Load(Framework::ResourceService& resources,
                                                      const std::string& assetName)
{
    const TaskSource<std::shared_ptr<Asset>> slot;
    const auto onSuccess = [slot](const std::string&, const std::shared_ptr<Asset>& asset, float, const std::any&)
    { slot.SetResult(asset); };
    const auto onFailure = [slot](const std::string&, Framework::LoadAssetStatus, const std::string& message,
                                  const std::any&) { slot.SetError(std::make_exception_ptr(Error(message))); };
    resources.LoadAsset(assetName, {onSuccess, onFailure});
    return slot.GetTask();
}

} // namespace Zulmar
