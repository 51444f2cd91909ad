/*
 * Downloads a version list and the resources that an inventory lacks, and checks each file before
 * it counts as arrived. FetchList and FetchMissing block their caller, while queue callbacks and
 * verifiers report back through the mutex and the condition variable. A job goes from Start
 * through onEnd to Conclude, which retires it or starts it again with a higher retry count. A stop
 * request ends the waits with an exception while downloads may still be open, so the destructor
 * has to end the queue and the verifiers, whose work uses this object.
 */
#include "framework/resource/ResourceFetcher.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/http/Address.h"
#include "framework/resource/ResourceEvents.h"

#include <algorithm>

namespace Framework
{

using namespace Engine;

namespace
{

constexpr std::int32_t MostListLength = 64 << 20;

/// A power cut costs no more finished downloads than this, and the disk writes while the next ones arrive.
constexpr std::int64_t SyncBatchLength = 16 << 20;

std::string CompressedPath(const std::string& path)
{
    return path + ".zst";
}

/// What cannot be removed now goes at the next check.
void Discard(const std::string& path)
try
{
    FileSystem::Current().Remove(path);
}
catch (const IoError& error)
{
    Log::Warning(error.what());
}

void RequireHashCode(ByteView bytes, std::int32_t length, std::int32_t hashCode)
{
    // The record keeps the hash code as a signed number, so -1 matches the checksum 0xFFFFFFFF.
    // cmp_not_equal compares by value, so a negative length matches no size.
    if (std::cmp_not_equal(bytes.size(), length) || Crc32(bytes) != static_cast<std::uint32_t>(hashCode))
        throw FormatError("The version list has another length or hash code than its record says.");
}

template <class Event, class Fill>
void RaiseFor(const UpdateChannel& channel, const std::string& name, Fill fill)
{
    // The callable keeps copies, since it may run after this call has returned. The event is
    // filled when it runs, which lets a progress event give the latest length.
    channel.raise(
        [name, fill]
        {
            std::unique_ptr<Event> e = ReferencePool::Acquire<Event>();
            e->name = name;
            fill(*e);
            return e;
        });
}

} // namespace

std::string UpdateChannel::AddressOf(const std::string& fileName) const
{
    // The prefixes `a` and `a/` give the same address.
    return prefix + (prefix.ends_with('/') ? "" : "/") + EscapeAddressPath(fileName);
}

void UpdateChannel::RaiseFailure(const std::string& name, const std::string& address, int retries,
                                 const std::string& error) const
{
    RaiseFor<ResourceUpdateFailureEventArgs>(*this, name,
                                             [=, total = retryCount](ResourceUpdateFailureEventArgs& e)
                                             {
                                                 e.downloadUri = address;
                                                 e.retryCount = retries;
                                                 e.totalRetryCount = total;
                                                 e.errorMessage = error;
                                             });
}

// AddressOf("") is the prefix with its closing slash, hence the slash added to the folder. The
// comparison reads both members, so they must be initialised before it.
ResourceFetcher::ResourceFetcher(ResourceFolders folders, UpdateChannel channel, std::stop_token stop)
    : m_folders(std::move(folders)), m_channel(std::move(channel)), m_stop(std::move(stop)),
      m_isFromPackage(AddressToPath(m_channel.AddressOf("")) == m_folders.readOnly + "/")
{
}

ResourceFetcher::~ResourceFetcher()
{
    // Closed first, because its callbacks hand work to the verifiers.
    m_channel.queue->Close();
    if (m_verifiers)
        m_verifiers->Stop();
}

VersionListPtr ResourceFetcher::FetchList(const ListFigures& figures)
{
    // The smaller must be above 0 and the larger within the limit, which covers both lengths: 5000
    // with 0 fails, for example.
    if (std::min(figures.length, figures.zipLength) <= 0 ||
        std::max(figures.length, figures.zipLength) > MostListLength)
        throw FormatError("The version record gives an impossible length for the version list.");

    const std::string path = CompressedPath(m_folders.Temporary(m_folders.ListPath()));
    m_folders.scheme->PrepareFolder(path);
    const ScopeExit tidy([&] { Discard(path); });
    // An empty string reports success; no value at all means that the download is still open.
    const auto onEnd = [this](const std::string& error)
    {
        const std::lock_guard lock(m_mutex);
        m_listOutcome = error;
        m_changed.notify_one();
    };
    m_channel.queue->Add({.url = m_channel.AddressOf(m_folders.scheme->DownloadListName(figures.hashCode)),
                          .path = path,
                          .length = static_cast<std::uint64_t>(figures.zipLength),
                          .onEnd = onEnd});

    std::unique_lock lock(m_mutex);
    // A stop request ends this wait too, so an outcome is certain to exist only after the next
    // line.
    m_changed.wait(lock, m_stop, [&] { return m_listOutcome.has_value(); });
    ThrowIfStopped();
    if (!m_listOutcome->empty())
        throw Error(*m_listOutcome);

    MemoryStream compressed(ReadFile(path));
    MemoryStream plain;
    // The packed bytes are checked before they are unpacked, and the plain ones before they are
    // opened as a list.
    RequireHashCode(compressed.content, figures.zipLength, figures.zipHashCode);
    if (!m_folders.scheme->Decompress(compressed, plain, figures.length))
        throw FormatError("The version list cannot be unpacked.");
    RequireHashCode(plain.content, figures.length, figures.hashCode);
    return m_folders.OpenList(std::move(plain.content));
}

bool ResourceFetcher::FetchMissing(ResourceInventory& inventory)
{
    constexpr int VerifyThreads = 3;

    // A file system that needs a set order gets one download at a time, verified on the queue's thread before the
    // next one starts.
    const bool isInOrder = FileSystem::Current().NeedsSetOrder();
    // Made before the first download starts, because the end of a download looks for them from
    // another thread.
    if (!isInOrder)
        m_verifiers.emplace(VerifyThreads);
    // All jobs are counted before one starts, so the count cannot reach 0 while some are still to
    // be started. Jobs keep pointers into the places, which must not be resized meanwhile.
    m_openCount = std::ranges::count(inventory.places, ResourcePlace::Missing);
    std::size_t open = m_openCount;
    for (std::size_t i = 0; i < inventory.places.size(); ++i)
        if (inventory.places[i] == ResourcePlace::Missing)
        {
            const ResourceInfo& resource = inventory.list->resources[i];
            Start({&resource, &inventory.places[i], m_folders.scheme->FileName(resource, false),
                   m_channel.AddressOf(m_folders.scheme->FileName(resource, true)), 0});
            // With three missing, this waits until at most 2, then 1, then 0 are open.
            if (isInOrder)
                AwaitOpenCount(--open);
        }
    AwaitOpenCount(0);
    return std::ranges::count(inventory.places, ResourcePlace::Missing) == 0;
}

void ResourceFetcher::AwaitOpenCount(std::size_t count)
{
    // Syncs outside the lock, so that Retire does not wait for the disk.
    while (WaitForBatch(count))
        FileSystem::Current().SyncVolume(m_folders.readWrite);
}

bool ResourceFetcher::WaitForBatch(std::size_t openCount)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, m_stop, [&] { return m_openCount <= openCount || m_unsyncedLength >= SyncBatchLength; });
    ThrowIfStopped();
    // Once nothing is open, the install syncs what is left.
    if (m_openCount == 0 || m_unsyncedLength < SyncBatchLength)
        return false;
    // Reset before the sync, so files that arrive during it count towards the next batch. Three
    // files of 6 MiB make 18 and pass the limit of 16.
    m_unsyncedLength = 0;
    return true;
}

bool ResourceFetcher::ArrivesCompressed(const ResourceInfo& resource) const
{
    // A resource taken from the package comes at its plain length, even if the list marks it as
    // compressed.
    return resource.IsCompressed() && !m_isFromPackage;
}

std::string ResourceFetcher::ArrivalPath(const ResourceInfo& resource) const
{
    const std::string staged = m_folders.PathOf(resource, ResourcePlace::Staged);
    return ArrivesCompressed(resource) ? CompressedPath(staged) : staged;
}

void ResourceFetcher::Start(const Job& job)
{
    const ResourceInfo& resource = *job.resource;
    Download download{
        .url = job.address,
        .path = ArrivalPath(resource),
        .length = static_cast<std::uint64_t>(ArrivesCompressed(resource) ? resource.compressedLength : resource.length),
        .isUrgent = job.retryCount > 0,
        .onStart = [this, name = job.name] { RaiseFor<ResourceUpdateStartEventArgs>(m_channel, name, [](auto&) {}); },
        .onEnd =
            [this, job](const std::string& error)
        {
            if (m_verifiers)
                m_verifiers->Run([this, job, error] { Conclude(job, error); });
            else
                Conclude(job, error);
        }};
    download.onProgress = ProgressReporter(job, download.length);
    try
    {
        m_folders.scheme->PrepareFolder(download.path);
    }
    catch (const IoError& error)
    {
        // This try does not reach the queue, so its start and end are reported here, and it uses
        // up a retry like any other.
        download.onStart();
        return download.onEnd(error.what());
    }
    m_channel.queue->Add(std::move(download));
}

// However fast the bytes come, one event at most waits for the main thread, and it tells the latest length.
std::function<void(std::uint64_t)> ResourceFetcher::ProgressReporter(const Job& job, std::uint64_t transferLength) const
{
    constexpr std::int32_t NoneWaiting = -1;

    return [this, transferLength, name = job.name, scale = job.resource->compressedLength,
            latest = std::make_shared<std::atomic<std::int32_t>>(NoneWaiting)](std::uint64_t received)
    {
        // Scales to the compressed length: 400 of 1000 bytes, with a compressed length of 500,
        // give 200. An event is raised if none was waiting; until it runs and puts NoneWaiting
        // back, later calls just replace the number.
        if (latest->exchange(static_cast<std::int32_t>(received * scale / transferLength)) == NoneWaiting)
            RaiseFor<ResourceUpdateChangedEventArgs>(m_channel, name, [latest](ResourceUpdateChangedEventArgs& e)
                                                     { e.currentLength = latest->exchange(+NoneWaiting); });
    };
}

void ResourceFetcher::Conclude(const Job& job, std::string error)
{
    const ResourceInfo& resource = *job.resource;
    try
    {
        if (error.empty())
            Verify(resource);
    }
    catch (const std::exception& failure)
    {
        error = failure.what();
    }
    if (ArrivesCompressed(resource))
        Discard(ArrivalPath(resource));

    if (error.empty())
    {
        RaiseFor<ResourceUpdateSuccessEventArgs>(m_channel, job.name, [length = resource.compressedLength](auto& e)
                                                 { e.compressedLength = length; });
        // Retiring comes after the event, since FetchMissing may return once the last job has
        // retired.
        return Retire(job, ResourcePlace::Staged);
    }
    Discard(m_folders.PathOf(resource, ResourcePlace::Staged));
    m_channel.RaiseFailure(job.name, job.address, job.retryCount, error);
    // The first try has the count 0, so a limit of 3 allows four tries.
    if (job.retryCount >= m_channel.retryCount)
        return Retire(job, ResourcePlace::Missing);
    Job retry = job;
    ++retry.retryCount;
    Start(retry);
}

void ResourceFetcher::Verify(const ResourceInfo& resource) const
{
    const ResourceScheme& scheme = *m_folders.scheme;
    const std::string staged = m_folders.PathOf(resource, ResourcePlace::Staged);
    if (ArrivesCompressed(resource))
    {
        // Both streams close at the end of this block, before the staged file is read for its
        // digest.
        FileStream compressed(ArrivalPath(resource), OpenMode::Read);
        FileStream plain(staged, OpenMode::Replace);
        if (!scheme.Decompress(compressed, plain, resource.length))
            throw FormatError("The file cannot be unpacked to its length.");
    }
    if (!HasDigestOf(resource, staged))
        throw FormatError("The file is not what the signed version list says.");
    // The digest covers the file as stored, still encrypted; the hash code covers what it decrypts
    // to.
    if (IsEncrypted(resource.loadType) &&
        scheme.DecryptedHashCode(resource, *OpenForReading(staged), IsQuickDecrypt(resource.loadType)) !=
            resource.hashCode)
        throw FormatError("The file does not decrypt to its hash code.");
}

void ResourceFetcher::Retire(const Job& job, ResourcePlace place)
{
    const std::lock_guard lock(m_mutex);
    *job.place = place;
    // Counts the unpacked length, which is the size of the staged file; a resource that stays
    // missing adds nothing.
    m_unsyncedLength += place == ResourcePlace::Staged ? job.resource->length : 0;
    --m_openCount;
    m_changed.notify_one();
}

void ResourceFetcher::ThrowIfStopped() const
{
    if (m_stop.stop_requested())
        throw Error("The update was stopped.");
}

} // namespace Framework
