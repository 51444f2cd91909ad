#pragma once

#include "engine/base/Mailbox.h"
#include "framework/core/Service.h"
#include "framework/resource/ResourceCallbacks.h"

#include <optional>

namespace Framework
{

class AssetCache;
class ResourceCatalog;
class ResourceScheme;
class ResourceUpdater;
struct AssetReader;
struct ResourceFolders;
struct UpdateChannel;

enum class ResourceMode
{
    Unspecified,
    Package,
    Updatable,
    UpdatableWhilePlaying ///< Works as Updatable does.
};

enum class CheckVersionListResult
{
    Updated,
    NeedUpdate
};

enum class ResourceCheck
{
    Ordinary, ///< Trusts the records and the lengths of the files.
    Repair    ///< Hashes every file.
};

/// Loads assets by name, and keeps the resources that hold them up to date.
///
///     resources->LoadAsset("Assets/Shop.template", {.success = {this, &Shop::OnLoaded}});
///
/// A project's assets are its loose files. A package's are in resources, which can be loaded after InitResources
/// in package mode and after CheckResources in the updatable modes; each load is checked against the signed list.
///
/// An update is UpdateVersionList, CheckResources, UpdateResources; each may be repeated. The new version is
/// gathered beside the installed one and replaces it in one step, when the last resource is there. Until then,
/// whatever fails or is cut short, every load sees the old version. docs/resource-formats.md tells how.
///
/// Callbacks and events come in this service's step: never inside the call that asked, and never after shutdown.
/// An operation that does not belong to the mode throws Error.
class ResourceService final : public Service
{
public:
    ResourceService();
    ~ResourceService() override;

    void DeclareFields(Engine::Fields& fields) override;

    /// Whether assets are a project's loose files, whatever the mode says.
    bool IsEditorMode() const;

    /// What `resourceMode` was on this service's first frame.
    ResourceMode Mode() const { return m_mode; }

    /// How the game names and protects its files. Everything but editor mode needs it.
    void SetScheme(std::shared_ptr<const ResourceScheme> scheme);

    /// The folder of the packaged resources, which may lie inside a package file.
    std::string ReadOnlyPath() const;

    /// The folder of the downloaded resources. It may be emptied between operations.
    std::string ReadWritePath() const;

    /// Logs the mode and who serves it.
    void BindResourceManager() const;

    /// The extension of `assetName` decides the asset's class. Loads of one name share one asset, and each success
    /// counts as a reference until UnloadAsset. When the target of `success` is gone, nothing is counted.
    void LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, std::any userData = {});

    /// Gives one reference back. With the last, the service lets go of the asset, of those it links to and of their
    /// resources. An asset that the service does not hold is ignored.
    void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset);

    /// The successful loads of `assetName` that have not been given back.
    int ReferenceCount(const std::string& assetName) const;

    /// The resource version that loads are served from. Nothing until resources can be loaded, and in editor mode.
    std::optional<std::int32_t> LoadableVersion() const;

    /// Blocks until the resource thread has ended what was asked of it so far, such as the read of the installed list
    /// that the first frame starts. Their callbacks still come in a later frame. For one who swaps the file system,
    /// which is done only while no other thread uses files.
    void WaitUntilIdle();

    /// Package mode: reads the packaged list. A missing or damaged one is a FatalError.
    void InitResources(Engine::Action onComplete);

    /// NeedUpdate unless the list of this version is at hand: installed and sound, or fetched in this run. After
    /// Updated, it is the one that CheckResources goes by.
    CheckVersionListResult CheckVersionList(std::int32_t internalResourceVersion);

    /// Fetches the list with these figures from `updatePrefixUri`. The package's own list is installed at once; any
    /// other when all its resources are there.
    void UpdateVersionList(std::int32_t length, std::int32_t hashCode, std::int32_t zipLength, std::int32_t zipHashCode,
                           UpdateVersionListCallbacks callbacks);

    /// Makes the installed version loadable, removes the files that no list names, and counts what the list fetched
    /// in this run still lacks, or without one the installed list. A fetched list that lacks nothing is installed.
    /// It always completes: without a sound stored list, the package's stands in.
    void CheckResources(CheckResourcesCallback onComplete, ResourceCheck check = ResourceCheck::Ordinary);

    /// Fetches from `updatePrefixUri` what the last check counted and has not arrived since, with the events of
    /// ResourceEvents.h. The completion comes once, after them all. An operation that is asked for while another
    /// runs waits for its turn.
    void UpdateResources(UpdateResourcesCallback onComplete);

    ResourceMode resourceMode = ResourceMode::Updatable;

    /// The address of the folder that lists and resources are fetched from: a server's, or that of ReadOnlyPath().
    std::string updatePrefixUri;

    /// How many more tries a resource gets after its first.
    int updateRetryCount = 3;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnShutdown() override;

    AssetReader OpenAsset(const std::string& name);
    void UseCatalog(std::shared_ptr<ResourceCatalog> catalog);

    /// Empty after the shutdown.
    ResourceUpdater* UpdaterFor(ResourceMode needed);
    ResourceFolders Folders() const;
    UpdateChannel OpenChannel();

    ResourceMode m_mode = ResourceMode::Unspecified;
    Engine::Mailbox m_mailbox;
    std::unique_ptr<AssetCache> m_assets;
    std::shared_ptr<const ResourceScheme> m_scheme;
    std::shared_ptr<ResourceCatalog> m_catalog;
    std::unique_ptr<ResourceUpdater> m_updater;
};

} // namespace Framework
