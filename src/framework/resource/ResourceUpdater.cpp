/*
 * Queues list and resource operations on a single worker thread and posts their results to the
 * mailbox. A check or an update builds a fresh store, surveys and publishes the current version,
 * then surveys the fetched list if there is one. Once nothing of that target is missing, it can be
 * installed, and a second catalog is published. The fetched list is guarded by a mutex because
 * SelectList reads and clears it on the calling thread, while the suspects are touched only by
 * queued jobs.
 */
#include "framework/resource/ResourceUpdater.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Package.h"

#include <future>

namespace Framework
{

using namespace Engine;

namespace
{

// Places and resources run in parallel, so one index serves both. Two missing resources of 100 and
// 50 bytes, compressed to 40 and 50, give a count of 2, a total of 150 and a compressed total of
// 90.
ResourceCheckResult CountMissing(const ResourceInventory& inventory)
{
    ResourceCheckResult result;
    for (std::size_t i = 0; i < inventory.places.size(); ++i)
        if (inventory.places[i] == ResourcePlace::Missing)
        {
            ++result.updateCount;
            result.updateTotalLength += inventory.list->resources[i].length;
            result.updateTotalCompressedLength += inventory.list->resources[i].compressedLength;
        }
    return result;
}

} // namespace

ResourceUpdater::ResourceUpdater(Mailbox::Sender mailbox, Publish publish)
    : m_post(std::move(mailbox)), m_publish(std::move(publish))
{
}

ResourceUpdater::~ResourceUpdater()
{
    // The stop has to be requested before the wait, or the wait would last until the running
    // operation had finished by itself.
    m_stop.request_stop();
    m_thread.Stop();
}

void ResourceUpdater::ReadAhead(const ResourceFolders& folders)
{
    m_thread.Run(
        [=, this]
        {
            try
            {
                // The returned list is dropped, since the gain is what `m_opened` keeps for the
                // next reader.
                if (Package::Locate(folders.ListPath()))
                    folders.ReadList(folders.ListPath(), &m_opened);
            }
            catch (const std::exception&)
            {
                // The operation that needs the list reads it again, and tells of the error.
                return;
            }
        });
}

void ResourceUpdater::WaitUntilIdle()
{
    // The one worker takes jobs in order, so this job's turn comes after all those queued before
    // it. Called from a job on that same worker, the wait would never end.
    std::promise<void> idle;
    m_thread.Run([&idle] { idle.set_value(); });
    idle.get_future().wait();
}

void ResourceUpdater::InitPackaged(const ResourceFolders& folders, Action onComplete)
{
    m_thread.Run(
        [=, this]
        {
            const std::string path = folders.readOnly + "/" + folders.scheme->ListName();
            try
            {
                const VersionListPtr list = folders.ReadList(path);
                // No file is looked at here: a list of three resources simply gets three places
                // marked Packaged. The catalog is posted before the completion, so the callback
                // can already load from it.
                PublishCatalog(folders, {list, std::vector(list->resources.size(), ResourcePlace::Packaged)});
                m_post([onComplete] { onComplete(); });
            }
            catch (const std::exception& error)
            {
                // The throw sits inside the posted call, so the error surfaces where the mailbox
                // is delivered and not on the worker.
                m_post([text = Format("Cannot use '{0}': {1}", path, error.what())] { throw FatalError(text); });
            }
        });
}

bool ResourceUpdater::SelectList(const ResourceFolders& folders, std::int32_t version)
{
    const auto matches = [&](const VersionListPtr& list) { return list && list->internalResourceVersion == version; };
    // A fetched list is preferred to the installed one. With 7 fetched and 6 installed, asking for
    // 7 keeps the fetched list, 6 drops it, and 8 returns false and leaves it alone.
    if (matches(Fetched()))
        return true;
    if (!matches(folders.FindList(folders.ListPath(), &m_opened)))
        return false;
    SetFetched(nullptr);
    return true;
}

void ResourceUpdater::UpdateList(const ResourceFolders& folders, UpdateChannel channel,
                                 ResourceFetcher::ListFigures figures, UpdateVersionListCallbacks callbacks)
{
    const std::string address = channel.AddressOf(folders.scheme->DownloadListName(figures.hashCode));
    m_thread.Run(
        [=, this]
        {
            try
            {
                ResourceFetcher fetcher(folders, channel, m_stop.get_token());
                const std::string path = StoreList(folders, fetcher.FetchList(figures), fetcher.IsFromPackage());
                m_post([callbacks, path, address] { callbacks.success(path, address); });
            }
            catch (const std::exception& error)
            {
                m_post([callbacks, address, text = std::string(error.what())] { callbacks.failure(address, text); });
            }
        });
}

void ResourceUpdater::Check(const ResourceFolders& folders, bool hashAll, CheckResourcesCallback onComplete)
{
    m_thread.Run(
        [=, this]
        {
            // Set inside the job, so that it cannot affect operations queued earlier.
            m_suspects.all = hashAll;
            ResourceCheckResult result;
            try
            {
                result = RunCheck(folders);
            }
            catch (const std::exception& error)
            {
                // The list itself is what remains to be updated, and the update will tell of the error.
                if (!m_stop.stop_requested())
                    Log::Warning(Format("The new resources are not installed: {0}", error.what()));
                // The assignment above never took place, so no totals of the failed check reach
                // the callback.
                result.updateCount = 1;
            }
            // Reached after a failure too. The paths found damaged are kept for later surveys.
            m_suspects.all = false;
            m_post([onComplete, result] { onComplete(result); });
        });
}

void ResourceUpdater::Update(const ResourceFolders& folders, UpdateChannel channel, UpdateResourcesCallback onComplete)
{
    m_thread.Run(
        [=, this]
        {
            bool result = false;
            try
            {
                result = RunUpdate(folders, channel);
            }
            catch (const std::exception& error)
            {
                channel.RaiseFailure(folders.scheme->ListName(), channel.prefix, channel.retryCount, error.what());
            }
            m_post([onComplete, result] { onComplete(result); });
        });
}

// The package's list needs nothing from a server, and its caller records it as installed straight away.
std::string ResourceUpdater::StoreList(const ResourceFolders& folders, const VersionListPtr& list, bool isPackaged)
{
    // A list from a server stays under its temporary name, because its resources may still be
    // missing.
    std::string path = folders.Temporary(folders.ListPath());
    WriteFile(path, list->signedBytes);
    if (isPackaged)
    {
        FileSystem& files = FileSystem::Current();
        // The content must be durable before the rename, or a power cut could leave the installed
        // name on an incomplete file. The folder syncs then make the rename itself last.
        files.Open(path, OpenMode::Update)->Sync();
        files.Rename(path, folders.ListPath());
        files.SyncFolder(folders.readWrite);
        files.SyncFolder(ParentFolder(folders.readWrite));
        path = folders.ListPath();
    }
    SetFetched(isPackaged ? nullptr : list);
    return path;
}

ResourceCheckResult ResourceUpdater::RunCheck(const ResourceFolders& folders)
{
    ResourceStore store(folders, m_opened, m_suspects, m_stop.get_token(), m_helpers, HelperCount);
    ResourceInventory target = SurveyTarget(store, folders);
    ResourceCheckResult result = CountMissing(target);
    // Compared by pointer, so an installed list of the same version does not count as fetched.
    // With nothing fetched, there is nothing to install.
    if (result.updateCount == 0 && target.list == Fetched())
        Install(store, folders, std::move(target));
    // Read after Install, whose Settle can add to both counts.
    result.movedCount = store.movedCount;
    result.removedCount = store.removedCount;
    return result;
}

bool ResourceUpdater::RunUpdate(const ResourceFolders& folders, const UpdateChannel& channel)
{
    ResourceStore store(folders, m_opened, m_suspects, m_stop.get_token(), m_helpers, HelperCount);
    ResourceInventory target = SurveyTarget(store, folders);
    // Only the empty list that SurveyTarget makes up has no signed bytes. Nothing is missing from
    // it, so without this test the update would go on to install it.
    if (target.list->signedBytes.empty())
        throw Error("There is no version list to update by.");
    // Leaving before Install keeps the installed version in place and the fetched list ready for
    // another attempt.
    if (!ResourceFetcher(folders, channel, m_stop.get_token()).FetchMissing(target))
        return false;
    Install(store, folders, std::move(target));
    return true;
}

// On the way, what is installed becomes loadable. Without a sound list nothing is known to be stray, so a folder
// whose list is damaged keeps its files until the list is fetched again.
ResourceInventory ResourceUpdater::SurveyTarget(ResourceStore& store, const ResourceFolders& folders)
{
    const VersionListPtr list = store.InstalledList() ? store.InstalledList() : store.PackagedList();
    ResourceInventory current = store.Survey(list ? list : std::make_shared<VersionList>());
    if (store.InstalledList())
        store.Settle(current);
    // Copied and not moved, since `current` is also the target when no list was fetched.
    PublishCatalog(folders, current);

    // Taken once, as SelectList may clear the member between the test and the use.
    const VersionListPtr fetched = Fetched();
    return fetched ? store.Survey(fetched) : current;
}

void ResourceUpdater::Install(ResourceStore& store, const ResourceFolders& folders, ResourceInventory complete)
{
    // If this throws, the fetched list is still held and can be tried again. Settle has to follow
    // it, because it removes files that the old version needs until then, and the catalog comes
    // last to show the places Settle has changed.
    store.Install(complete);
    SetFetched(nullptr);
    store.Settle(complete);
    PublishCatalog(folders, std::move(complete));
}

void ResourceUpdater::PublishCatalog(const ResourceFolders& folders, ResourceInventory inventory)
{
    // The call holds its own copy of the publisher and does not use this updater, which may be
    // gone by the time of delivery.
    m_post([publish = m_publish, catalog = std::make_shared<ResourceCatalog>(folders, std::move(inventory))]
           { publish(catalog); });
}

VersionListPtr ResourceUpdater::Fetched()
{
    // The copy returned keeps the list alive for the caller even if SetFetched replaces it right
    // after.
    const std::lock_guard lock(m_mutex);
    return m_fetched;
}

void ResourceUpdater::SetFetched(VersionListPtr list)
{
    const std::lock_guard lock(m_mutex);
    m_fetched = std::move(list);
}

} // namespace Framework
