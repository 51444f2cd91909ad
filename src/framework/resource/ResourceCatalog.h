#pragma once

#include "framework/resource/AssetSource.h"
#include "framework/resource/ResourceFolders.h"

namespace Framework
{

/// A list, and where each of its resources is.
struct ResourceInventory
{
    VersionListPtr list;
    std::vector<ResourcePlace> places;
};

/// Finds the assets of one version. Made on any thread, then used on the main one.
class ResourceCatalog
{
public:
    ResourceCatalog(ResourceFolders folders, ResourceInventory inventory);

    /// The reader refuses bytes that are not those of the signed list. Throws Error.
    AssetReader Open(const std::string& assetName);

    std::int32_t Version() const { return m_inventory.list->internalResourceVersion; }
    bool HasSameListAs(const ResourceCatalog& other) const;

    /// Reads from the bundles that `previous` holds open, where they are the same files, so that none is open twice.
    void TakeOpenBundles(const ResourceCatalog& previous);

private:
    struct Location
    {
        std::size_t resource;
        const AssetInfo* asset;
    };
    struct OpenBundle;

    std::shared_ptr<OpenBundle> Lease(std::size_t index, const std::string& path);

    ResourceFolders m_folders;
    ResourceInventory m_inventory;
    std::unordered_map<std::string_view, Location> m_assets;
    std::unordered_map<std::string, std::weak_ptr<OpenBundle>> m_bundles; ///< By path.
};

} // namespace Framework
