#pragma once

#include "framework/resource/ResourceCatalog.h"
#include "framework/resource/ResourceRecords.h"
#include "framework/resource/WorkerPool.h"

#include <optional>
#include <stop_token>
#include <unordered_set>

namespace Framework
{

/// Which files a survey hashes although their records vouch for them. It adds those that prove damaged.
struct Suspects
{
    bool all = false;
    std::unordered_set<std::string> paths;
};

/// One look at the two folders, and the changes made after it. Every call blocks.
///
/// Renaming the list is the one step that changes the installed version. Before it, all new resources are verified
/// and durable under their temporary names, and nothing of the old version is touched. What follows it only tidies,
/// and is taken up again by the next Settle when it is cut short.
class ResourceStore
{
public:
    /// A stop ends a survey with an Error. `helpers` share the reading of the folders, unless the file system needs a
    /// set order; they must not be the threads that call. The installed list is opened through `opened`.
    ResourceStore(ResourceFolders folders, OpenedList& opened, Suspects& suspects, std::stop_token stop,
                  WorkerPool& helpers, int helperCount);

    /// Empty when it is missing or damaged.
    const VersionListPtr& InstalledList() const { return m_installed; }
    const VersionListPtr& PackagedList();

    /// Changes nothing. A file that cannot be read counts as missing.
    ResourceInventory Survey(const VersionListPtr& list);

    /// Makes the list of `complete` the installed one, durably. Throws IoError.
    void Install(const ResourceInventory& complete);

    /// For the installed version: gives staged files their names, records them, and removes what no list names.
    /// A failure is only logged, since `installed` still tells where everything is.
    void Settle(ResourceInventory& installed);

    int movedCount = 0;
    int removedCount = 0;

private:
    struct Look;
    struct Sighting;

    static Look LookAt(const std::string& path);
    std::string ListWritable();
    std::vector<Sighting> Sight(const std::vector<ResourceInfo>& resources);
    void RunShares(std::span<const std::function<void()>> jobs);
    ResourcePlace Locate(const ResourceInfo& resource, const Sighting& sighting);
    ResourcePlace Locate(const ResourceInfo& resource);
    bool IsPackaged(const ResourceInfo& resource);
    bool IsSound(const ResourceInfo& resource, const std::string& path, bool isVouchedFor);
    bool IsSound(const ResourceInfo& resource, const std::string& path, bool isVouchedFor, const Look& look);

    ResourceRecords RecordsOf(const ResourceInventory& inventory) const;
    std::vector<std::string> ListStrays(const ResourceInventory& installed, const ResourceRecords& records) const;
    void NameStagedFiles(ResourceInventory& installed);
    void RemoveStrays(const std::vector<std::string>& names);
    void ReplaceDurably(const std::string& path, Engine::ByteView content);

    ResourceFolders m_folders;
    OpenedList& m_opened;
    Suspects& m_suspects;
    std::stop_token m_stop;
    WorkerPool& m_helpers;
    int m_helperCount;

    VersionListPtr m_installed;
    ResourceRecords m_records;
    std::unordered_set<std::string> m_files; ///< Relative to the writable folder.
    bool m_isListed = true;                  ///< False when `m_files` could not be filled.
    std::optional<VersionListPtr> m_packaged;
    std::unordered_multimap<std::string_view, const ResourceInfo*> m_packagedByName;
};

} // namespace Framework
