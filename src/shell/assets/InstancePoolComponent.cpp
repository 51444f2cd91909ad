/*
 * Keeps a map from asset path to pool and passes each call on to the pool of its path. PoolFor
 * makes a pool when Preload or Spawn finds none, whereas giving back and disposing only look one
 * up. A pool that has timed out and is not resident calls UnSpawnAll with its own name, so that it
 * leaves the map as it is disposed of.
 */
#include "shell/assets/InstancePoolComponent.h"

#include "engine/base/Format.h"
#include "shell/core/GMDebug.h"

namespace Zulmar
{

using namespace Engine;

ENGINE_REGISTER_TYPE(InstancePoolComponent);

namespace
{

// Applies to the idle instances only, because a resident pool itself outlives its timeout.
constexpr float PreloadedPoolTimeout = 300;

bool CheckPoolPath(const std::string& assetName, std::string_view complaint)
{
    if (assetName.empty())
        GMDebug::Error(Format(complaint, assetName));
    return !assetName.empty();
}

} // namespace

void InstancePoolComponent::Preload(const std::string& assetName)
{
    if (CheckPoolPath(assetName, "Preload 路径不正常 {0}"))
        PoolFor(assetName, PreloadedPoolTimeout, true, true);
}

void InstancePoolComponent::Spawn(const std::string& assetName, const InstanceLoadHandler& OnLoadHandler, int,
                                  float ReleaseWaitToDestroyTime, bool needSetActive)
{
    if (CheckPoolPath(assetName, "Spawn 路径不正常 {0} "))
        PoolFor(assetName, ReleaseWaitToDestroyTime, needSetActive, false).Spawn(OnLoadHandler);
}

void InstancePoolComponent::UnSpawn(const std::string& assetName, Ref<SceneObject> go)
{
    if (!CheckPoolPath(assetName, "UnSpawn 路径不正常 {0}"))
        return;
    if (!go)
        GMDebug::Error(Format("UnSpawn Object is  {0}", ""));
    else if (const auto pool = m_UnitObjectPools.find(assetName); pool != m_UnitObjectPools.end() && pool->second)
        pool->second->UnSpawn(go);
}

void InstancePoolComponent::UnSpawnAll(const std::string& assetName)
{
    if (!CheckPoolPath(assetName, "UnSpawnAll 路径不正常 {0}"))
        return;
    // Taken out of the map before Dispose, so that a request made meanwhile gets a new pool.
    if (const auto entry = m_UnitObjectPools.extract(assetName); entry && entry.mapped())
        entry.mapped()->Dispose();
}

void InstancePoolComponent::UnSpawnAll()
{
    // Goes through a copy, since UnSpawnAll with a name removes that entry from the map itself.
    for (const auto& [assetName, pool] : std::unordered_map(m_UnitObjectPools))
        UnSpawnAll(assetName);
}

void InstancePoolComponent::UnSpawnAllPreloadAssets()
{
    for (const auto& [assetName, pool] : std::unordered_map(m_UnitObjectPools))
        if (pool && pool->isAssetResidentInMemory())
            UnSpawnAll(assetName);
}

InstancePool& InstancePoolComponent::PoolFor(const std::string& assetName, float timeout, bool needSetActive,
                                             bool resident)
{
    Ref<InstancePool>& pool = m_UnitObjectPools[assetName];
    // A new path starts with an empty reference, and a pool may also have been disposed of without
    // leaving the map; both cases get a fresh pool.
    if (!pool || pool->IsDisposed())
    {
        pool = SceneObject::Create(assetName)->AddComponent<InstancePool>();
        pool->Initialize(assetName, timeout, needSetActive, resident);
    }
    return *pool;
}

} // namespace Zulmar
