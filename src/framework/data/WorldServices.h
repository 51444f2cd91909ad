#pragma once

#include "engine/base/Delegate.h"
#include "engine/io/Asset.h"
#include "framework/core/Service.h"

#include <map>

namespace Framework
{

/// Puts the objects of assets into the scene under a key, and takes them out again with their asset's reference.
class PlacingService : public Service
{
protected:
    using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

    /// `onDone` gets no objects when the asset is neither a template nor a scene or cannot be loaded, which is
    /// logged. It is not called when the key is removed first. A key in use throws.
    void Place(const std::string& key, const std::string& assetName, Engine::Delegate<void(const Objects&)> onDone);
    void Remove(const std::string& key);

    /// None until they are placed.
    Objects Placed(const std::string& key) const;

private:
    struct Placement
    {
        std::shared_ptr<Engine::Asset> asset;
        Objects objects;
    };

    static void Discard(const Placement& placement);

    std::map<std::string, std::shared_ptr<Placement>> m_placements;
};

/// The things in the game's world, each an instance of a template under an id of the game's choosing.
class EntityService final : public PlacingService
{
public:
    /// `onShown` gets nothing when the template cannot be loaded.
    void ShowEntity(int id, const std::string& assetName,
                    Engine::Delegate<void(Engine::Ref<Engine::SceneObject>)> onShown = {});

    /// Also one that is still loading.
    void HideEntity(int id) { Remove(std::to_string(id)); }
    Engine::Ref<Engine::SceneObject> GetEntity(int id) const;
};

/// Loads scenes beside the first one, which always stays.
class SceneService final : public PlacingService
{
public:
    void LoadScene(const std::string& assetName, Engine::Delegate<void(bool loaded)> onDone = {});

    /// Also one that is still loading.
    void UnloadScene(const std::string& assetName) { Remove(assetName); }
    bool IsSceneLoaded(const std::string& assetName) const { return !Placed(assetName).empty(); }
};

} // namespace Framework
