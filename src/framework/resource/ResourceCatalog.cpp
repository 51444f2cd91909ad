/*
 * Maps asset names to the resources that hold them and hands out readers for their bytes. Open
 * chooses the way: a binary resource is read whole, while others go through a bundle that their
 * assets share. The catalog keeps weak pointers to bundles, so the leases it hands out decide how
 * long one stays open. Each reader compares the digest of what it read before it answers.
 */
#include "framework/resource/ResourceCatalog.h"

#include "engine/base/Format.h"

namespace Framework
{

using namespace Engine;

namespace
{

/// Reads the whole of a resource, decrypted, on any thread.
auto WholeReader(const std::shared_ptr<const ResourceScheme>& scheme, const ResourceInfo& resource,
                 const std::string& path)
{
    // Copies what it needs, so a reader can outlive the catalog.
    return [scheme, path, type = resource.loadType, hashCode = resource.hashCode]
    {
        Bytes bytes = ReadLocatedFile(path);
        if (IsEncrypted(type))
            scheme->Decrypt(bytes, hashCode, IsQuickDecrypt(type));
        return bytes;
    };
}

} // namespace

struct ResourceCatalog::OpenBundle
{
    ~OpenBundle()
    {
        // The owner is set for stream bundles alone; the others need no release by path.
        if (streamOwner)
            streamOwner->ReleaseStreamBundle(path);
    }

    bool Holds(const ResourceInfo& resource) const
    {
        // A path can stay the same while the file behind it differs between versions, so the
        // digest decides whether an open bundle is reused.
        return digest == resource.digest && loadType == resource.loadType;
    }

    std::shared_ptr<ResourceBundle> bundle;
    std::string path;
    std::shared_ptr<const ResourceScheme> streamOwner;
    Sha256Digest digest{};
    ResourceLoadType loadType{};
};

ResourceCatalog::ResourceCatalog(ResourceFolders folders, ResourceInventory inventory)
    : m_folders(std::move(folders)), m_inventory(std::move(inventory))
{
    const std::vector<ResourceInfo>& resources = m_inventory.list->resources;
    m_assets.reserve(resources.size());
    // Keys and pointers refer to strings and records inside the list, which m_inventory keeps
    // alive. The index `i` serves the list and the places alike.
    for (std::size_t i = 0; i < resources.size(); ++i)
        for (const AssetInfo& asset : resources[i].assets)
            m_assets[asset.name] = {i, &asset};
}

AssetReader ResourceCatalog::Open(const std::string& assetName)
{
    const auto found = m_assets.find(assetName);
    if (found == m_assets.end())
        throw LoadAssetError(LoadAssetStatus::NotExist, Format("No resource holds '{0}'.", assetName));
    const auto [index, asset] = found->second;
    const ResourceInfo& resource = m_inventory.list->resources[index];
    if (m_inventory.places[index] == ResourcePlace::Missing)
        throw LoadAssetError(LoadAssetStatus::NotReady, Format("The resource that holds '{0}' is missing.", assetName));

    const std::string path = m_folders.PathOf(resource, m_inventory.places[index]);
    std::shared_ptr<OpenBundle> lease;
    std::function<Bytes()> read;
    if (IsBinary(resource.loadType))
        read = WholeReader(m_folders.scheme, resource, path);
    else
    {
        // The reader holds just the bundle, so the lease must be kept beside it: when the last one
        // goes, a stream bundle is released by its path.
        lease = Lease(index, path);
        read = [bundle = lease->bundle, assetName] { return bundle->Read(assetName); };
    }

    // The hash is taken where the reader runs, on the worker, against a copy of the asset's
    // record.
    auto readChecked = [read = std::move(read), asset = *asset]
    {
        Bytes bytes = read();
        if (Sha256(bytes) != asset.digest)
            throw FormatError(Format("'{0}' is not what the signed version list says.", asset.name));
        return bytes;
    };
    return {std::move(readChecked), std::move(lease)};
}

bool ResourceCatalog::HasSameListAs(const ResourceCatalog& other) const
{
    return m_inventory.list->signedBytes == other.m_inventory.list->signedBytes;
}

// A stream bundle is released by its path, so a second stream on that path would have the first closed under it.
void ResourceCatalog::TakeOpenBundles(const ResourceCatalog& previous)
{
    // Paths that this catalog has leased already stay as they are. Lease still compares each
    // bundle taken over with its own resource.
    for (const auto& [path, open] : previous.m_bundles)
        if (!open.expired())
            m_bundles.try_emplace(path, open);
}

std::shared_ptr<ResourceCatalog::OpenBundle> ResourceCatalog::Lease(std::size_t index, const std::string& path)
{
    const ResourceInfo& resource = m_inventory.list->resources[index];
    std::weak_ptr<OpenBundle>& held = m_bundles[path];
    if (std::shared_ptr<OpenBundle> open = held.lock(); open && open->Holds(resource))
        return open;

    auto open = std::make_shared<OpenBundle>();
    open->digest = resource.digest;
    open->loadType = resource.loadType;
    if (resource.loadType == ResourceLoadType::LoadFromStream)
    {
        open->bundle = m_folders.scheme->OpenStreamBundle(path);
        open->path = path;
        // Set after the opening, so that if that throws, the destructor releases nothing.
        open->streamOwner = m_folders.scheme;
    }
    else if (resource.loadType == ResourceLoadType::LoadFromFile)
        open->bundle = std::make_shared<ResourceBundle>([path] { return OpenForReading(path); });
    else
        open->bundle = std::make_shared<ResourceBundle>([read = WholeReader(m_folders.scheme, resource, path)]
                                                        { return std::make_shared<MemoryStream>(read()); });
    held = open;
    return open;
}

} // namespace Framework
