#pragma once

#include "framework/download/DownloadQueue.h"
#include "framework/resource/ResourceCatalog.h"
#include "framework/resource/WorkerPool.h"

#include <condition_variable>
#include <stop_token>

namespace Framework
{

class GameEventArgs;

/// Where an update comes from, and who hears of it.
struct UpdateChannel
{
    using MakeEvent = std::function<std::unique_ptr<GameEventArgs>()>;

    std::string AddressOf(const std::string& fileName) const;
    void RaiseFailure(const std::string& name, const std::string& address, int retries, const std::string& error) const;

    std::string prefix;
    int retryCount = 0;
    std::shared_ptr<DownloadQueue> queue;

    /// From any thread: has the main thread make an event and fire it.
    std::function<void(MakeEvent make)> raise;
};

/// Brings lists and resources through a channel and verifies them, under their temporary names. The queue's thread
/// receives, workers unpack and hash, and the calling thread syncs what is finished. A stop ends a call with an Error.
class ResourceFetcher
{
public:
    struct ListFigures
    {
        std::int32_t length;
        std::int32_t hashCode;
        std::int32_t zipLength;
        std::int32_t zipHashCode;
    };

    ResourceFetcher(ResourceFolders folders, UpdateChannel channel, std::stop_token stop);

    /// Closes the channel's queue.
    ~ResourceFetcher();

    /// Whether the channel leads to the package, whose resources are not compressed.
    bool IsFromPackage() const { return m_isFromPackage; }

    /// Throws Error.
    VersionListPtr FetchList(const ListFigures& figures);

    /// Stages what is missing and marks it so. False when a resource was given up. Throws IoError for a failed sync.
    /// `inventory` must outlive this object.
    bool FetchMissing(ResourceInventory& inventory);

private:
    struct Job
    {
        const ResourceInfo* resource;
        ResourcePlace* place;
        std::string name;
        std::string address;
        int retryCount;
    };

    /// Until no more than `count` are open, syncing each batch that is finished meanwhile.
    void AwaitOpenCount(std::size_t count);

    /// Until no more than `openCount` are open or a batch is finished. True when that batch is to be synced now, which
    /// is not once nothing is open, since the install syncs what is left.
    bool WaitForBatch(std::size_t openCount);
    bool ArrivesCompressed(const ResourceInfo& resource) const;
    std::string ArrivalPath(const ResourceInfo& resource) const;
    void Start(const Job& job);
    std::function<void(std::uint64_t)> ProgressReporter(const Job& job, std::uint64_t transferLength) const;
    void Conclude(const Job& job, std::string error);
    void Verify(const ResourceInfo& resource) const;
    void Retire(const Job& job, ResourcePlace place);
    void ThrowIfStopped() const;

    const ResourceFolders m_folders;
    const UpdateChannel m_channel;
    const std::stop_token m_stop;
    const bool m_isFromPackage;
    std::optional<WorkerPool> m_verifiers;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::size_t m_openCount = 0;
    std::int64_t m_unsyncedLength = 0;
    std::optional<std::string> m_listOutcome;
};

} // namespace Framework
