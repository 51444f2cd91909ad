/*
 * Reuses the instances of one template instead of making a new one for each request. Requests made
 * before the template arrives wait in two lists, which OnLoadAssetHandler empties; later ones are
 * served inside the call. m_SpawnObjectSet records each instance with an idle flag, and the idle
 * ones also stand in m_CachedObjectPool, so the two must change together. Initialize has to run
 * first, since it starts the load and sets the name by which OnFrame has the pool removed.
 */
#include "shell/assets/InstancePool.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "framework/resource/ResourceService.h"
#include "shell/assets/InstancePoolComponent.h"
#include "shell/core/GameEntry.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

void InstancePool::Initialize(const std::string& assetName, float ReleaseWaitToDestroyTime, bool needSetActive,
                              bool isAssetResidentInMemory)
{
    m_assetName = Owner().name = assetName;
    m_DestroyTime = ReleaseWaitToDestroyTime;
    NeedSetActive = needSetActive;
    m_resident = isAssetResidentInMemory;
    Owner().SetParent(&GameEntry::InstancePool->Owner());
    GameEntry::Resource->LoadAsset(assetName, {{this, &InstancePool::OnLoadAssetHandler}});
}

void InstancePool::Spawn(const InstanceLoadHandler& OnLoadHandler)
{
    // Requests that have to wait count too, but Prepare does not touch this time, so preparing
    // alone will not keep idle instances alive.
    m_LastSpawnTime = Time::GameTime();
    if (const Ref<SceneObject> idle = TakeIdle())
        HandOut(idle, OnLoadHandler);
    else if (m_Template)
        HandOut(MakeInstance(), OnLoadHandler);
    else
        m_NeedSpawnObjectTasks.push_back({OnLoadHandler});
}

void InstancePool::Prepare(const InstanceLoadHandler& OnLoadHandler)
{
    if (!m_Template)
    {
        m_NeedPrepareObjectTasks.push_back({OnLoadHandler});
        return;
    }
    const Ref<SceneObject> instance = MakeInstance();
    // UnSpawn accepts the new instance because MakeInstance records it as handed out. The handler
    // then gets one that is already idle and may go to a later Spawn.
    UnSpawn(instance);
    OnLoadHandler(instance, m_assetName);
}

void InstancePool::UnSpawn(Ref<SceneObject> obj)
{
    const auto made = m_SpawnObjectSet.find(obj);
    // The exchange marks the instance idle and tells whether it already was, so giving it back
    // twice cannot queue it twice and later hand it to two users.
    if (!obj || made == m_SpawnObjectSet.end() || std::exchange(made->second, true))
        return;
    obj->SetParent(&Owner());
    if (NeedSetActive && obj)
        obj->SetActive(false);
    m_CachedObjectPool.push_back(obj);
}

void InstancePool::Dispose()
{
    // Set first, so that a template arriving later is unloaded and requests still being served are
    // dropped.
    m_disposed = true;
    for (const auto& [instance, isIdle] : m_SpawnObjectSet)
        if (instance)
            instance->Destroy();
    m_SpawnObjectSet.clear();
    m_CachedObjectPool.clear();
    m_NeedSpawnObjectTasks.clear();
    m_NeedPrepareObjectTasks.clear();
    if (m_Template && GameEntry::Resource)
        GameEntry::Resource->UnloadAsset(m_Template);
    m_Template = nullptr;
    SetEnabled(false);
    Owner().Destroy();
}

void InstancePool::OnFrame()
{
    // With a timeout of 30 and a last request at 100, nothing happens up to and including 130.
    // After that, instances that come back are destroyed on the next pass, until a new Spawn
    // resets the time.
    if (!(m_DestroyTime > 0 && Time::GameTime() - m_LastSpawnTime > m_DestroyTime))
        return;
    for (; !m_CachedObjectPool.empty(); m_CachedObjectPool.pop_back())
    {
        const Ref<SceneObject> idle = m_CachedObjectPool.back();
        m_SpawnObjectSet.erase(idle);
        if (idle)
            idle->Destroy();
    }

    // An instance that its user destroyed will never come back, and must not keep the pool alive.
    const auto exists = [](const auto& made) { return bool(made.first); };
    if (std::ranges::any_of(m_SpawnObjectSet, exists))
        return;
    if (!m_resident)
        GameEntry::InstancePool->UnSpawnAll(m_assetName);
    else if (!m_SpawnObjectSet.empty())
        m_SpawnObjectSet.clear();
}

void InstancePool::OnLoadAssetHandler(const std::string& assetName, const std::shared_ptr<Asset>& asset, float,
                                      const std::any&)
{
    m_Template = m_disposed ? nullptr : std::dynamic_pointer_cast<ObjectTemplate>(asset);
    if (!m_Template)
        GameEntry::Resource->UnloadAsset(asset);
    m_LastSpawnTime = Time::GameTime();

    // Any of these callbacks may ask for more, or dispose of the pool.
    const auto serve = [&](std::vector<InstanceLoadTask>& waiting, auto withTemplate)
    {
        // The list is moved out first, so a handler that adds a request cannot disturb the loop.
        for (const InstanceLoadTask& task : std::exchange(waiting, {}))
            if (!m_disposed)
                Guard(
                    [&]
                    {
                        m_Template ? withTemplate(task.handler)
                                   : task.handler(nullptr, Format("load asset fail {0}", assetName));
                    });
    };
    serve(m_NeedSpawnObjectTasks, [this](const InstanceLoadHandler& handler) { HandOut(MakeInstance(), handler); });
    serve(m_NeedPrepareObjectTasks, [this](const InstanceLoadHandler& handler) { Prepare(handler); });
}

Ref<SceneObject> InstancePool::TakeIdle()
{
    while (!m_CachedObjectPool.empty())
    {
        const Ref<SceneObject> idle = m_CachedObjectPool.front();
        m_CachedObjectPool.pop_front();
        if (idle)
            return idle;
        m_SpawnObjectSet.erase(idle);
    }
    return nullptr;
}

Ref<SceneObject> InstancePool::MakeInstance()
{
    const Ref<SceneObject> instance = m_Template->Instantiate();
    m_SpawnObjectSet[instance] = false;
    return instance;
}

void InstancePool::HandOut(Ref<SceneObject> instance, const InstanceLoadHandler& handler)
{
    // Cleared before the handler runs, so that the handler may give the instance straight back.
    m_SpawnObjectSet[instance] = false;
    if (NeedSetActive && instance)
        instance->SetActive(true);
    handler(instance, m_assetName);
}

} // namespace Zulmar
