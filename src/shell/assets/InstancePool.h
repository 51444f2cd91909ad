#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/ObjectTemplate.h"

#include <any>
#include <deque>
#include <unordered_map>

namespace Zulmar
{

/// Receives the instance and the asset's name; or, when the asset is no template, nothing and a text that says so.
using InstanceLoadHandler = Engine::Delegate<void(Engine::Ref<Engine::SceneObject> instance, const std::string& text)>;

/// The instances of one template. It lives on an object of its own below the InstancePoolComponent, which is the
/// way to use it, and keeps its idle instances below that object.
class InstancePool final : public Engine::SceneComponent
{
public:
    /// Starts loading the template. A timeout of 0 or less keeps idle instances for ever.
    void Initialize(const std::string& assetName, float ReleaseWaitToDestroyTime, bool needSetActive,
                    bool isAssetResidentInMemory);

    /// Hands out the instance that has been idle longest, or a new one; before the template is there, when it is.
    void Spawn(const InstanceLoadHandler& OnLoadHandler);

    /// Makes an instance straight into the idle list.
    void Prepare(const InstanceLoadHandler& OnLoadHandler);

    /// Anything but an instance of this pool that is handed out is ignored.
    void UnSpawn(Engine::Ref<Engine::SceneObject> obj);

    /// Destroys every instance, handed out or not, and the pool. Requests that wait are never answered.
    void Dispose();

    bool IsDisposed() const { return m_disposed; }
    const std::string& AssetName() const { return m_assetName; }
    bool isAssetResidentInMemory() const { return m_resident; }

    /// Whether instances are activated when they go out and deactivated when they come back.
    bool NeedSetActive = false;

private:
    struct InstanceLoadTask
    {
        InstanceLoadHandler handler;
    };

    void OnFrame() override;
    void OnLoadAssetHandler(const std::string& assetName, const std::shared_ptr<Engine::Asset>& asset, float duration,
                            const std::any& userData);
    Engine::Ref<Engine::SceneObject> TakeIdle();
    Engine::Ref<Engine::SceneObject> MakeInstance();
    void HandOut(Engine::Ref<Engine::SceneObject> instance, const InstanceLoadHandler& handler);

    std::string m_assetName;
    std::shared_ptr<Engine::ObjectTemplate> m_Template;

    /// Every instance made and not destroyed, and whether it is idle.
    std::unordered_map<Engine::Ref<Engine::SceneObject>, bool> m_SpawnObjectSet;
    std::deque<Engine::Ref<Engine::SceneObject>> m_CachedObjectPool;
    std::vector<InstanceLoadTask> m_NeedSpawnObjectTasks;
    std::vector<InstanceLoadTask> m_NeedPrepareObjectTasks;

    float m_LastSpawnTime = 0;
    float m_DestroyTime = 30;
    bool m_resident = false;
    bool m_disposed = false;
};

} // namespace Zulmar
