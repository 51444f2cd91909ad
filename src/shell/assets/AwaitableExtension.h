#pragma once

#include "engine/base/Error.h"
#include "engine/scene/Task.h"
#include "framework/resource/ResourceService.h"

namespace Zulmar
{

/// Asset loads for a Routine or a Task to await. Any number may be outstanding. A failed load raises an
/// Engine::Error with the service's message; an asset that arrives is the caller's to unload. Dropping the Task before
/// it is done keeps nothing loaded. Main thread only.
class AwaitableExtension
{
public:
    /// A null asset comes as null. One that is not a T is given back, and raises an error.
    template <class T = Engine::Asset>
    static Engine::Task<std::shared_ptr<T>> AwaitLoadAsset(Engine::Ref<Framework::ResourceService> resources,
                                                           std::string assetName)
    {
        const std::shared_ptr<Engine::Asset> asset = co_await Load(*resources, assetName);
        co_return Typed<T>(*resources, asset, assetName);
    }

    /// What AwaitLoadAsset makes of the asset that `resources` delivered for `assetName`.
    template <class T>
    static std::shared_ptr<T> Typed(Framework::ResourceService& resources, const std::shared_ptr<Engine::Asset>& asset,
                                    const std::string& assetName)
    {
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed)
        {
            resources.UnloadAsset(asset);
            throw Engine::Error("'" + assetName + "' is another kind of asset.");
        }
        return typed;
    }

    /// One after the other. When one fails the later ones are not asked for, and the earlier ones are given back.
    static Engine::Task<std::vector<std::shared_ptr<Engine::Asset>>>
    AwaitLoadAssets(Engine::Ref<Framework::ResourceService> resources, std::vector<std::string> assetNames);

private:
    static Engine::Task<std::shared_ptr<Engine::Asset>> Load(Framework::ResourceService& resources,
                                                             const std::string& assetName);
};

} // namespace Zulmar
