#include "framework/resource/ResourceStore.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Package.h"

#include <algorithm>
#include <set>

namespace Framework
{

using namespace Engine;

// What a look at a file's status found.
struct ResourceStore::Look
{
    std::optional<std::uint64_t> length; ///< Of a file that is there.
    std::string error;                   ///< Why there was no answer.
};

// What the listing, the records and a look tell of a resource's stored file, gathered before it is judged. A
// resource whose temporary file is listed, or any resource when the listing failed, is judged without it.
struct ResourceStore::Sighting
{
    bool isAhead = false;
    bool isVouchedFor = false;
    std::string path;
    std::optional<Look> stored; ///< Empty when the listing shows no such file.
};

ResourceStore::Look ResourceStore::LookAt(const std::string& path)
try
{
    const std::optional<FileSlice> file = Package::Locate(path);
    return {file ? std::optional(file->length) : std::nullopt, {}};
}
catch (const IoError& error)
{
    return {std::nullopt, error.what()};
}

ResourceStore::ResourceStore(ResourceFolders folders, OpenedList& opened, Suspects& suspects, std::stop_token stop,
                             WorkerPool& helpers, int helperCount)
    : m_folders(std::move(folders)), m_opened(opened), m_suspects(suspects), m_stop(std::move(stop)),
      m_helpers(helpers), m_helperCount(FileSystem::Current().NeedsSetOrder() ? 0 : helperCount)
{
    // Reading the list takes about as long as listing the folder, and neither needs the other. What they log keeps
    // its order.
    std::string listingError;
    const std::function<void()> jobs[] = {[&] { m_installed = m_folders.FindList(m_folders.ListPath(), &m_opened); },
                                          [&] { listingError = ListWritable(); }};
    RunShares(jobs);
    if (!listingError.empty())
    {
        Log::Warning(listingError);
        m_isListed = false;
    }
    try
    {
        if (FileExists(m_folders.RecordsPath()))
            m_records = ResourceRecords::Parse(ReadFile(m_folders.RecordsPath()));
    }
    catch (const Error& error)
    {
        Log::Warning(error.what());
    }
}

// Without helpers, the jobs run on this thread in their order.
void ResourceStore::RunShares(std::span<const std::function<void()>> jobs)
{
    if (m_helperCount > 0)
        return m_helpers.RunAll(jobs);
    for (const std::function<void()>& job : jobs)
        job();
}

// Answers why the folder could not be listed.
std::string ResourceStore::ListWritable()
try
{
    if (FolderExists(m_folders.readWrite))
    {
        std::vector<std::string> files = ListFilesRecursively(m_folders.readWrite);
        m_files.reserve(files.size());
        for (std::string& name : files)
            m_files.insert(std::move(name));
    }
    return {};
}
catch (const IoError& error)
{
    m_files.clear();
    return error.what();
}

const VersionListPtr& ResourceStore::PackagedList()
{
    if (!m_packaged)
    {
        m_packaged = m_folders.FindList(m_folders.readOnly + "/" + m_folders.scheme->LocalListName(true));
        if (*m_packaged)
            for (const ResourceInfo& resource : (*m_packaged)->resources)
                m_packagedByName.emplace(resource.name, &resource);
    }
    return *m_packaged;
}

ResourceInventory ResourceStore::Survey(const VersionListPtr& list)
{
    const std::vector<Sighting> sightings = Sight(list->resources);
    ResourceInventory inventory{list, {}};
    inventory.places.reserve(list->resources.size());
    for (std::size_t i = 0; i < list->resources.size(); ++i)
    {
        if (m_stop.stop_requested())
            throw Error("The resource check was stopped.");
        inventory.places.push_back(Locate(list->resources[i], sightings[i]));
    }
    return inventory;
}

// The helpers take a share each, and so does the calling thread. Judging stays in the list's order, since it may log,
// hash and suspect.
std::vector<ResourceStore::Sighting> ResourceStore::Sight(const std::vector<ResourceInfo>& resources)
{
    std::vector<Sighting> sightings(resources.size());
    if (!m_isListed)
        return sightings;
    const auto sight = [&](std::size_t begin, std::size_t end)
    {
        for (std::size_t i = begin; i < end; ++i)
        {
            if (m_stop.stop_requested())
                throw Error("The resource check was stopped.");
            std::string name = m_folders.scheme->FileName(resources[i], false);
            if (m_files.contains(m_folders.Temporary(name)))
                continue;
            Sighting& sighting = sightings[i];
            sighting.isAhead = true;
            sighting.isVouchedFor = m_records.Vouches(name, resources[i].digest);
            sighting.path = m_folders.readWrite + "/" + name;
            if (m_files.contains(name))
                sighting.stored = LookAt(sighting.path);
        }
    };
    const std::size_t shares = static_cast<std::size_t>(m_helperCount) + 1;
    std::vector<std::function<void()>> jobs;
    jobs.reserve(shares);
    for (std::size_t share = 0; share < shares; ++share)
        jobs.emplace_back([&, share]
                          { sight(resources.size() * share / shares, resources.size() * (share + 1) / shares); });
    RunShares(jobs);
    return sightings;
}

ResourcePlace ResourceStore::Locate(const ResourceInfo& resource, const Sighting& sighting)
{
    if (!sighting.isAhead)
        return Locate(resource);
    if (sighting.stored && IsSound(resource, sighting.path, sighting.isVouchedFor, *sighting.stored))
        return ResourcePlace::Stored;
    return IsPackaged(resource) ? ResourcePlace::Packaged : ResourcePlace::Missing;
}

// A staged file comes first: while it exists, the record of its name may describe it or the file it is to replace.
ResourcePlace ResourceStore::Locate(const ResourceInfo& resource)
{
    const auto holds = [&](const std::string& name, bool isVouchedFor)
    {
        return (!m_isListed || m_files.contains(name)) &&
               IsSound(resource, m_folders.readWrite + "/" + name, isVouchedFor);
    };

    const std::string name = m_folders.scheme->FileName(resource, false);
    if (holds(m_folders.Temporary(name), false))
        return ResourcePlace::Staged;
    if (holds(name, m_records.Vouches(name, resource.digest)))
        return ResourcePlace::Stored;
    return IsPackaged(resource) ? ResourcePlace::Packaged : ResourcePlace::Missing;
}

bool ResourceStore::IsPackaged(const ResourceInfo& resource)
{
    if (!m_folders.usePackaged || !PackagedList())
        return false;
    const auto isSame = [&](const auto& entry)
    {
        const ResourceInfo& copy = *entry.second;
        return copy.digest == resource.digest && copy.variant == resource.variant &&
               copy.extension == resource.extension;
    };
    const auto [first, last] = m_packagedByName.equal_range(resource.name);
    return std::any_of(first, last, isSame) &&
           IsSound(resource, m_folders.PathOf(resource, ResourcePlace::Packaged), true);
}

bool ResourceStore::IsSound(const ResourceInfo& resource, const std::string& path, bool isVouchedFor)
{
    return IsSound(resource, path, isVouchedFor, LookAt(path));
}

bool ResourceStore::IsSound(const ResourceInfo& resource, const std::string& path, bool isVouchedFor, const Look& look)
try
{
    if (!look.error.empty())
        throw IoError(look.error);
    if (look.length != static_cast<std::uint64_t>(resource.length))
        return false;
    if ((isVouchedFor && !m_suspects.all && !m_suspects.paths.contains(path)) || HasDigestOf(resource, path))
        return true;
    if (isVouchedFor)
        m_suspects.paths.insert(path);
    return false;
}
catch (const IoError& error)
{
    Log::Warning(error.what());
    return false;
}

void ResourceStore::Install(const ResourceInventory& complete)
{
    // A repair leaves the list alone, and with it the sign of an unfinished update.
    if (complete.list == m_installed)
        return FileSystem::Current().SyncVolume(m_folders.readWrite);
    ReplaceDurably(m_folders.ListPath(), complete.list->signedBytes);
    m_installed = complete.list;
}

void ResourceStore::Settle(ResourceInventory& installed)
try
{
    ResourceRecords records = RecordsOf(installed);
    const std::vector<std::string> strays = ListStrays(installed, records);
    const bool hasStaged = std::ranges::count(installed.places, ResourcePlace::Staged) > 0;
    if (!hasStaged && strays.empty() && records.digests == m_records.digests)
        return;

    // The run that wrote the list or the staged files may have been killed before they were durable.
    m_records = std::move(records);
    FileSystem::Current().SyncVolume(m_folders.readWrite);
    RemoveStrays(strays);
    NameStagedFiles(installed);
    ReplaceDurably(m_folders.RecordsPath(), m_records.ToBytes());
}
catch (const IoError& error)
{
    Log::Warning(Format("The resource folder stays untidy: {0}", error.what()));
}

ResourceRecords ResourceStore::RecordsOf(const ResourceInventory& inventory) const
{
    ResourceRecords records;
    records.digests.reserve(inventory.places.size());
    for (std::size_t i = 0; i < inventory.places.size(); ++i)
        if (const ResourcePlace place = inventory.places[i];
            place == ResourcePlace::Stored || place == ResourcePlace::Staged)
        {
            const ResourceInfo& resource = inventory.list->resources[i];
            records.digests.emplace(m_folders.scheme->FileName(resource, false), resource.digest);
        }
    return records;
}

// What `records` names is not stray, nor what else the list names outside the package.
std::vector<std::string> ResourceStore::ListStrays(const ResourceInventory& installed,
                                                   const ResourceRecords& records) const
{
    const ResourceScheme& scheme = *m_folders.scheme;
    std::unordered_set<std::string> named{scheme.ListName(), scheme.LocalListName(false)};
    for (std::size_t i = 0; i < installed.places.size(); ++i)
    {
        // A resource may only seem missing, because its file could not be read just now.
        const ResourcePlace place = installed.places[i];
        if (place != ResourcePlace::Staged && place != ResourcePlace::Missing)
            continue;
        std::string name = scheme.FileName(installed.list->resources[i], false);
        named.insert(m_folders.Temporary(name));
        if (place == ResourcePlace::Missing)
            named.insert(std::move(name));
    }

    // While a fetched list waits to be installed, so do the files that were gathered for it.
    const bool isUpdating = m_files.contains(m_folders.Temporary(scheme.ListName()));
    const std::string temporaryEnd = m_folders.Temporary("");
    std::vector<std::string> strays;
    for (const std::string& name : m_files)
        if (!records.digests.contains(name) && !named.contains(name) && !(isUpdating && name.ends_with(temporaryEnd)))
            strays.push_back(name);
    return strays;
}

void ResourceStore::NameStagedFiles(ResourceInventory& installed)
{
    for (std::size_t i = 0; i < installed.places.size(); ++i)
    {
        if (installed.places[i] != ResourcePlace::Staged)
            continue;
        const std::string name = m_folders.scheme->FileName(installed.list->resources[i], false);
        const std::string path = m_folders.readWrite + "/" + name;
        FileSystem::Current().Rename(m_folders.Temporary(path), path);
        m_files.erase(m_folders.Temporary(name));
        m_files.insert(name);
        installed.places[i] = ResourcePlace::Stored;
        ++movedCount;
    }
}

void ResourceStore::RemoveStrays(const std::vector<std::string>& names)
{
    FileSystem& files = FileSystem::Current();
    std::set<std::string, std::greater<>> folders; // Each before its parent.
    for (const std::string& name : names)
    {
        files.Remove(m_folders.readWrite + "/" + name);
        m_files.erase(name);
        ++removedCount;
        for (std::string folder = ParentFolder(name); folder != "."; folder = ParentFolder(folder))
            folders.insert(m_folders.readWrite + "/" + folder);
    }
    for (const std::string& folder : folders)
        if (files.List(folder).empty())
            files.Remove(folder);
}

// Syncs the whole volume, so that everything written before the file is durable before it takes its name.
void ResourceStore::ReplaceDurably(const std::string& path, ByteView content)
{
    FileSystem& files = FileSystem::Current();
    WriteFile(m_folders.Temporary(path), content);
    files.SyncVolume(m_folders.readWrite);
    files.Rename(m_folders.Temporary(path), path);
    m_files.erase(m_folders.Temporary(std::string(FileName(path))));
    files.SyncFolder(m_folders.readWrite);
}

} // namespace Framework
