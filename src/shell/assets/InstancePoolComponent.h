#pragma once

#include "framework/core/Service.h"
#include "shell/assets/InstancePool.h"

namespace Zulmar
{

/// Hands out instances of templates and takes them back, with one pool for each asset path.
///
///     GameEntry::InstancePool->Spawn(path, [](Ref<SceneObject> coin, const std::string&) { ... }, 0, 30, true);
///     GameEntry::InstancePool->UnSpawn(path, coin);
///
/// A pool that has not been asked for an instance within its timeout destroys its idle ones, and with none handed
/// out it goes altogether, unless it was preloaded. A template that fails to load never answers its requests.
/// An empty path is logged and does nothing.
class InstancePoolComponent final : public Framework::Service
{
public:
    /// Starts loading the template into a pool that stays. A pool that exists is left as it is.
    void Preload(const std::string& assetName);

    /// Calls the handler at once when the template is there. `MaxCapacity` sets no limit; the timeout, in seconds of
    /// game time, and `needSetActive` count only when this call makes the pool.
    void Spawn(const std::string& assetName, const InstanceLoadHandler& OnLoadHandler, int MaxCapacity,
               float ReleaseWaitToDestroyTime, bool needSetActive);

    void UnSpawn(const std::string& assetName, Engine::Ref<Engine::SceneObject> go);

    /// These dispose of pools, and so destroy the instances that are handed out too.
    void UnSpawnAll(const std::string& assetName);
    void UnSpawnAll();
    void UnSpawnAllPreloadAssets();

private:
    void OnShutdown() override { UnSpawnAll(); }

    InstancePool& PoolFor(const std::string& assetName, float timeout, bool needSetActive, bool resident);

    std::unordered_map<std::string, Engine::Ref<InstancePool>> m_UnitObjectPools;
};

} // namespace Zulmar
