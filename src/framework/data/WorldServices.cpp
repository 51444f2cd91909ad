/*
 * Loads assets and keeps what they put into the scene under a string key, so that it can be taken
 * out again as one. Place reserves the key with an empty placement, and the load's callback fills
 * it; Remove drops the entry and discards what it held. Entities use their id as the key, scenes
 * their asset's name.
 */
#include "framework/data/WorldServices.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/resource/ResourceService.h"

namespace Framework
{

using namespace Engine;

ENGINE_REGISTER_TYPE(EntityService);
ENGINE_REGISTER_TYPE(SceneService);

namespace
{

std::vector<Ref<SceneObject>> InstantiateAsset(const Asset& asset)
{
    if (const auto* const objectTemplate = dynamic_cast<const ObjectTemplate*>(&asset))
        return {objectTemplate->Instantiate()};
    if (const auto* const scene = dynamic_cast<const SceneAsset*>(&asset))
        return scene->Instantiate();
    Log::Error(Format("'{0}' is neither a template nor a scene.", asset.name));
    return {};
}

} // namespace

void PlacingService::Place(const std::string& key, const std::string& assetName, Delegate<void(const Objects&)> onDone)
{
    if (m_placements.contains(key))
        throw Error(Format("'{0}' is already in the scene.", key));
    // The map owns the placement and the callback holds it weakly, so removing the key is what
    // cancels a load. Placing the same key again makes another placement, which the earlier load
    // cannot mistake for its own.
    const std::weak_ptr<Placement> wanted = m_placements[key] = std::make_shared<Placement>();
    const Ref<ResourceService> resources = ServiceRegistry::Get<ResourceService>();

    const auto finish = [this, key, wanted, onDone](const std::shared_ptr<Asset>& asset)
    {
        // Asked twice, since what wakes may remove its own key.
        const Objects objects = asset && !wanted.expired() ? InstantiateAsset(*asset) : Objects();
        // The key went while the asset loaded or while its objects woke. Nobody else knows of
        // these objects, so they are discarded here.
        if (wanted.expired())
            return Discard({asset, objects});
        *wanted.lock() = {asset, objects};
        // The key is free again before onDone runs, so the callback may place something else under
        // it.
        if (objects.empty())
            Remove(key);
        onDone(objects);
    };
    const auto onSuccess = [finish](const std::string&, const std::shared_ptr<Asset>& asset, float, const std::any&)
    { finish(asset); };
    const auto onFailure = [finish](const std::string&, LoadAssetStatus, const std::string& message, const std::any&)
    {
        Log::Error(message);
        finish(nullptr);
    };
    resources->LoadAsset(assetName, {onSuccess, onFailure});
}

void PlacingService::Remove(const std::string& key)
{
    if (const auto entry = m_placements.extract(key))
        Discard(*entry.mapped());
}

void PlacingService::Discard(const Placement& placement)
{
    for (const Ref<SceneObject>& object : placement.objects)
        if (object)
            object->Destroy();
    // A placement that is still loading has no asset yet; its load's callback gives the reference
    // back later.
    if (placement.asset)
        ServiceRegistry::Get<ResourceService>()->UnloadAsset(placement.asset);
}

PlacingService::Objects PlacingService::Placed(const std::string& key) const
{
    const auto placement = m_placements.find(key);
    // A key that is still loading has an entry without objects, and so answers like an unknown
    // one.
    return placement == m_placements.end() ? Objects() : placement->second->objects;
}

void EntityService::ShowEntity(int id, const std::string& assetName, Delegate<void(Ref<SceneObject>)> onShown)
{
    // Id 7 becomes the key "7".
    Place(std::to_string(id), assetName,
          [onShown](const Objects& objects) { onShown(objects.empty() ? nullptr : objects.front()); });
}

Ref<SceneObject> EntityService::GetEntity(int id) const
{
    const Objects objects = Placed(std::to_string(id));
    return objects.empty() ? nullptr : objects.front();
}

void SceneService::LoadScene(const std::string& assetName, Delegate<void(bool)> onDone)
{
    // With its name as the key, a scene can be in only once: loading it again before UnloadScene
    // throws.
    Place(assetName, assetName, [onDone](const Objects& objects) { onDone(!objects.empty()); });
}

} // namespace Framework
