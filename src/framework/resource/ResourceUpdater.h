#pragma once

#include "engine/base/Mailbox.h"
#include "framework/resource/ResourceFetcher.h"
#include "framework/resource/ResourceStore.h"

namespace Framework
{

/// Runs the operations on lists and resources, one after another, on a thread of its own. Each looks at the folders
/// afresh, so all that passes from one to the next is the fetched list and what a repair has found.
///
/// It is called on the main thread, and calls back when the mailbox is delivered.
class ResourceUpdater
{
public:
    /// `publish` receives the catalog of the installed version, ahead of the callback of the operation that made it.
    using Publish = std::function<void(std::shared_ptr<ResourceCatalog> catalog)>;

    ResourceUpdater(Engine::Mailbox::Sender mailbox, Publish publish);

    /// Stops the running operation and waits for it.
    ~ResourceUpdater();

    /// Opens the installed list on the thread, so that the operation that needs it next finds it verified and parsed
    /// if the file has not changed meanwhile. It logs nothing: a list that cannot be opened is left to that operation.
    void ReadAhead(const ResourceFolders& folders);

    void InitPackaged(const ResourceFolders& folders, Engine::Action onComplete);

    /// Blocks until the operations asked for so far have ended. Their callbacks still wait for the mailbox.
    void WaitUntilIdle();

    /// Blocks while it reads the installed list.
    bool SelectList(const ResourceFolders& folders, std::int32_t version);

    void UpdateList(const ResourceFolders& folders, UpdateChannel channel, ResourceFetcher::ListFigures figures,
                    UpdateVersionListCallbacks callbacks);
    void Check(const ResourceFolders& folders, bool hashAll, CheckResourcesCallback onComplete);
    void Update(const ResourceFolders& folders, UpdateChannel channel, UpdateResourcesCallback onComplete);

private:
    std::string StoreList(const ResourceFolders& folders, const VersionListPtr& list, bool isPackaged);
    ResourceCheckResult RunCheck(const ResourceFolders& folders);
    bool RunUpdate(const ResourceFolders& folders, const UpdateChannel& channel);
    ResourceInventory SurveyTarget(ResourceStore& store, const ResourceFolders& folders);
    void Install(ResourceStore& store, const ResourceFolders& folders, ResourceInventory complete);
    void PublishCatalog(const ResourceFolders& folders, ResourceInventory inventory);

    VersionListPtr Fetched();
    void SetFetched(VersionListPtr list);

    const Engine::Mailbox::Sender m_post;
    const Publish m_publish;
    std::stop_source m_stop;
    Suspects m_suspects;
    OpenedList m_opened; ///< Not for a fetched list, which must stay a list of its own.

    std::mutex m_mutex;
    VersionListPtr m_fetched; ///< Fetched in this run and not yet installed.

    /// Helpers of the survey, which looks at thousands of files. They are stopped after the thread they help.
    static constexpr int HelperCount = 3;
    WorkerPool m_helpers{HelperCount};
    WorkerPool m_thread{1};
};

} // namespace Framework
