#include "framework/resource/ResourceStore.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Package.h"

#include <algorithm>
#include <set>

namespace Framework
{

using namespace Engine;

ResourceStore::ResourceStore(ResourceFolders folders, Suspects& suspects, std::stop_token stop)
    : m_folders(std::move(folders)), m_suspects(suspects), m_stop(std::move(stop))
{
    m_installed = m_folders.FindList(m_folders.ListPath());
    try
    {
        if (FolderExists(m_folders.readWrite))
        {
            std::vector<std::string> files = ListFilesRecursively(m_folders.readWrite);
            m_files.reserve(files.size());
            for (std::string& name : files)
                m_files.insert(std::move(name));
        }
    }
    catch (const IoError& error)
    {
        Log::Warning(error.what());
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
    ResourceInventory inventory{list, {}};
    for (const ResourceInfo& resource : list->resources)
    {
        if (m_stop.stop_requested())
            throw Error("The resource check was stopped.");
        inventory.places.push_back(Locate(resource));
    }
    return inventory;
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
try
{
    const std::optional<FileSlice> file = Package::Locate(path);
    if (!file || file->length != static_cast<std::uint64_t>(resource.length))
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
    const std::vector<std::string> strays = ListStrays(installed);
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

std::vector<std::string> ResourceStore::ListStrays(const ResourceInventory& installed) const
{
    const ResourceScheme& scheme = *m_folders.scheme;
    std::unordered_set<std::string> named{scheme.ListName(), scheme.LocalListName(false)};
    named.reserve(installed.places.size());
    for (std::size_t i = 0; i < installed.places.size(); ++i)
    {
        std::string name = scheme.FileName(installed.list->resources[i], false);
        // A resource may only seem missing, because its file could not be read just now.
        if (installed.places[i] == ResourcePlace::Staged || installed.places[i] == ResourcePlace::Missing)
            named.insert(m_folders.Temporary(name));
        if (installed.places[i] != ResourcePlace::Packaged)
            named.insert(std::move(name));
    }

    // While a fetched list waits to be installed, so do the files that were gathered for it.
    const bool isUpdating = m_files.contains(m_folders.Temporary(scheme.ListName()));
    const std::string temporaryEnd = m_folders.Temporary("");
    std::vector<std::string> strays;
    for (const std::string& name : m_files)
        if (!named.contains(name) && !(isUpdating && name.ends_with(temporaryEnd)))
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
