/*
 * Passes the game's requests on: loads to an asset cache, checks and updates to a resource
 * updater. Both get senders of one mailbox, which OnFrame delivers. The updater is made at the
 * first operation that fits the mode, and hands its catalogs to UseCatalog; OpenAsset reads from
 * the current one, or from loose files in editor mode. A scheme must be set before any operation
 * that needs the folders.
 */
#include "framework/resource/ResourceService.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "engine/io/Fields.h"
#include "engine/io/Package.h"
#include "framework/core/EventService.h"
#include "framework/download/DownloadService.h"
#include "framework/resource/AssetCache.h"
#include "framework/resource/ResourceUpdater.h"

namespace Framework
{

using namespace Engine;

namespace
{

AssetReader OpenLooseAsset(const std::string& name)
{
    std::optional<FileSlice> file = Package::Find(name);
    if (!file)
        throw LoadAssetError(LoadAssetStatus::NotExist, Format("The project holds no '{0}'.", name));
    // The reader owns the found slice and reads the bytes only when it is called.
    return {[file = std::move(*file)] { return file.Read(); }, nullptr};
}

std::string NameOfMode(ResourceMode mode)
{
    constexpr const char* names[] = {"Unspecified", "Package", "Updatable", "UpdatableWhilePlaying"};
    const auto index = static_cast<std::size_t>(mode);
    // The number may lie outside the enum: 3 gives "UpdatableWhilePlaying", 7 gives "7". A
    // negative one turns into a huge index, so it too is printed as a number.
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int>(mode));
}

} // namespace

ENGINE_REGISTER_TYPE(ResourceService);

ResourceService::ResourceService()
    : m_assets(std::make_unique<AssetCache>(std::bind_front(&ResourceService::OpenAsset, this), m_mailbox.GetSender()))
{
}

// Defined here because the header only declares AssetCache and ResourceUpdater, and deleting them
// needs the complete types.
ResourceService::~ResourceService() = default;

void ResourceService::DeclareFields(Fields& fields)
{
    fields.Add("resourceMode", resourceMode)
        .Add("updatePrefixUri", updatePrefixUri)
        .Add("updateRetryCount", updateRetryCount);
}

bool ResourceService::IsEditorMode() const
{
    return Application::Current().IsEditor();
}

void ResourceService::SetScheme(std::shared_ptr<const ResourceScheme> scheme)
{
    m_scheme = std::move(scheme);
}

std::string ResourceService::ReadOnlyPath() const
{
    if (!m_scheme)
        throw Error("The resource service has no scheme.");
    return m_scheme->ReadOnlyPath();
}

std::string ResourceService::ReadWritePath() const
{
    return Application::Current().DataFolder() + "/Resources";
}

void ResourceService::BindResourceManager() const
{
    Log::Info(
        Format("[Resource] Current ResourceMode={0} , ResourceManager is {1}.", NameOfMode(resourceMode), ClassName()));
}

void ResourceService::LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, std::any userData)
{
    // After the shutdown a load is dropped, and its callbacks are never called.
    if (!IsShutDown())
        m_assets->Load(assetName, std::move(callbacks), std::move(userData));
}

void ResourceService::UnloadAsset(const std::shared_ptr<Asset>& asset)
{
    m_assets->Unload(asset.get());
}

int ResourceService::ReferenceCount(const std::string& assetName) const
{
    return m_assets->ReferenceCount(assetName);
}

std::optional<std::int32_t> ResourceService::LoadableVersion() const
{
    return m_catalog ? std::optional(m_catalog->Version()) : std::nullopt;
}

void ResourceService::WaitUntilIdle()
{
    if (m_updater)
        m_updater->WaitUntilIdle();
}

void ResourceService::InitResources(Action onComplete)
{
    if (ResourceUpdater* updater = UpdaterFor(ResourceMode::Package))
        updater->InitPackaged(Folders(), std::move(onComplete));
}

CheckVersionListResult ResourceService::CheckVersionList(std::int32_t internalResourceVersion)
{
    ResourceUpdater* updater = UpdaterFor(ResourceMode::Updatable);
    // After the shutdown there is no updater, and the answer is NeedUpdate.
    return updater && updater->SelectList(Folders(), internalResourceVersion) ? CheckVersionListResult::Updated
                                                                              : CheckVersionListResult::NeedUpdate;
}

void ResourceService::UpdateVersionList(std::int32_t length, std::int32_t hashCode, std::int32_t zipLength,
                                        std::int32_t zipHashCode, UpdateVersionListCallbacks callbacks)
{
    // Asking for the updater first means that a wrong mode or a shutdown ends the call before
    // OpenChannel creates a queue.
    if (ResourceUpdater* updater = UpdaterFor(ResourceMode::Updatable))
        updater->UpdateList(Folders(), OpenChannel(), {length, hashCode, zipLength, zipHashCode}, std::move(callbacks));
}

void ResourceService::CheckResources(CheckResourcesCallback onComplete, ResourceCheck check)
{
    if (ResourceUpdater* updater = UpdaterFor(ResourceMode::Updatable))
        updater->Check(Folders(), check == ResourceCheck::Repair, std::move(onComplete));
}

void ResourceService::UpdateResources(UpdateResourcesCallback onComplete)
{
    if (ResourceUpdater* updater = UpdaterFor(ResourceMode::Updatable))
        updater->Update(Folders(), OpenChannel(), std::move(onComplete));
}

// The first check of the start goes by the installed list, which is read while the start does other things.
void ResourceService::OnFirstFrame()
{
    // Fixes the mode for the rest of the run. Before this it is Unspecified, so UpdaterFor throws;
    // later changes of `resourceMode` have no effect on it.
    m_mode = resourceMode;
    const bool isUpdatable = m_mode == ResourceMode::Updatable || m_mode == ResourceMode::UpdatableWhilePlaying;
    // Checked beforehand, since UpdaterFor throws in editor mode and Folders throws without a
    // scheme. A game that sets its scheme later merely goes without the early read.
    if (m_scheme && isUpdatable && !IsEditorMode())
        if (ResourceUpdater* updater = UpdaterFor(ResourceMode::Updatable))
            updater->ReadAhead(Folders());
}

void ResourceService::OnFrame()
{
    m_mailbox.Deliver();
}

void ResourceService::OnShutdown()
{
    m_mailbox.Close();
    // The updater goes before the cache is closed and the catalog let go, because it holds a call
    // to UseCatalog, which works on both. The cache object itself stays, so UnloadAsset and
    // ReferenceCount still have something to ask.
    m_updater.reset();
    m_assets->Close();
    m_catalog.reset();
}

AssetReader ResourceService::OpenAsset(const std::string& name)
{
    if (IsEditorMode())
        return OpenLooseAsset(name);
    if (!m_catalog)
        throw LoadAssetError(LoadAssetStatus::NotReady,
                             Format("'{0}' is wanted before the resources are ready.", name));
    return m_catalog->Open(name);
}

void ResourceService::UseCatalog(std::shared_ptr<ResourceCatalog> catalog)
{
    if (m_catalog)
    {
        // Both steps need the old catalog, so it is replaced last. Names are forgotten only when
        // the lists differ, while open bundles pass to the new catalog either way.
        if (!m_catalog->HasSameListAs(*catalog))
            m_assets->ForgetNames();
        catalog->TakeOpenBundles(*m_catalog);
    }
    m_catalog = std::move(catalog);
}

ResourceUpdater* ResourceService::UpdaterFor(ResourceMode needed)
{
    if (IsShutDown())
        return nullptr;
    // Folds the two updatable modes into one for the comparison, while the error below still names
    // the real mode.
    const ResourceMode mode = m_mode == ResourceMode::UpdatableWhilePlaying ? ResourceMode::Updatable : m_mode;
    if (IsEditorMode() || mode != needed)
        throw Error(Format("This needs the resource mode {0}, not {1}.", NameOfMode(needed),
                           IsEditorMode() ? "Editor" : NameOfMode(m_mode)));
    if (!m_updater)
        m_updater = std::make_unique<ResourceUpdater>(m_mailbox.GetSender(),
                                                      std::bind_front(&ResourceService::UseCatalog, this));
    return m_updater.get();
}

ResourceFolders ResourceService::Folders() const
{
    // The members are initialized from left to right, so ReadOnlyPath throws for an absent scheme
    // before the last one dereferences it.
    return {m_scheme, ReadOnlyPath(), ReadWritePath(), m_scheme->UsesPackagedResources()};
}

UpdateChannel ResourceService::OpenChannel()
{
    const Ref<DownloadService> downloads = ServiceRegistry::Get<DownloadService>();
    if (!downloads)
        throw Error("An update needs a DownloadService.");
    // Raising only posts. The event is made and fired when the mailbox delivers, so `make` must
    // own or share whatever it uses. Without an EventService at that moment, the event is never
    // made.
    const auto raise = [this, post = m_mailbox.GetSender()](UpdateChannel::MakeEvent make)
    {
        post(
            [this, make = std::move(make)]
            {
                if (const Ref<EventService> events = ServiceRegistry::Get<EventService>())
                    events->FireNow(Ref<ResourceService>(this), make());
            });
    };
    // The address and the retry count are copied, so changing the fields affects only channels
    // opened later. A negative count becomes 0: with -2, a resource gets its first try and no
    // more. Each channel has a queue of its own.
    return {updatePrefixUri, std::max(updateRetryCount, 0), downloads->CreateQueue(), raise};
}

} // namespace Framework
