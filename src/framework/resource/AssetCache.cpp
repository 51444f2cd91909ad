/*
 * Turns asset names into loaded assets that callers can share. A load finds or makes an entry for
 * the name, a worker reads the bytes, and the result returns through the mailbox, where a document
 * requests its links and waits until they are done. Entries are owned by the loading map, by the
 * counted holders and by the documents that link to them, while the name map keeps weak pointers.
 * Apart from the reading, everything runs on the main thread, so there are no locks.
 */
#include "framework/resource/AssetCache.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <unordered_set>

namespace Framework
{

using namespace Engine;

/// An asset, a document with the names it links to, or an error.
struct AssetCache::Content
{
    std::shared_ptr<Asset> asset;
    Bytes document;
    std::vector<std::string> linkNames;
    LoadAssetStatus status = LoadAssetStatus::AssetError;
    std::optional<std::string> error;

    // An exception that carries no status leaves the default, AssetError.
    void Fail(const std::exception& cause)
    {
        if (const auto* known = dynamic_cast<const LoadAssetError*>(&cause))
            status = known->status;
        error = cause.what();
    }
};

/// Lives while it is loading, is held by a caller or is linked to.
struct AssetCache::Entry
{
    /// Whether it cannot be finished before `other` is.
    bool WaitsFor(const Entry& other, std::unordered_set<const Entry*>& seen) const
    {
        const auto leadsThere = [&](const EntryPtr& link) { return link->WaitsFor(other, seen); };
        // A finished entry waits for nothing, and `seen` stops a second walk through links that
        // are shared. If A and B link to each other and A is read first, A adds B; when B is read,
        // A leads back to B, so B leaves that link out.
        return this == &other || (!done && seen.insert(this).second && std::ranges::any_of(links, leadsThere));
    }

    std::shared_ptr<Asset> LinkedAsset(const std::string& linkName) const
    {
        // OnRead leaves out links that would close a circle, so a listed name that is absent here
        // is one of those.
        const auto link = std::ranges::find(links, linkName, &Entry::name);
        if (link == links.end())
            throw Error(Format("'{0}' links back to '{1}'.", linkName, name));
        if ((*link)->content.error)
            throw Error(*(*link)->content.error);
        return (*link)->content.asset;
    }

    std::string name;
    // Declared before the content and so destroyed after it: the entry lets go of its asset before
    // the resource.
    std::shared_ptr<void> lease;
    std::vector<EntryPtr> links;
    Content content;
    std::vector<Action> waiters;
    bool done = false;
};

AssetCache::AssetCache(AssetSource source, Mailbox::Sender mailbox)
    : m_source(std::move(source)), m_post(std::move(mailbox))
{
}

AssetCache::~AssetCache()
{
    Close();
}

void AssetCache::Load(const std::string& name, LoadAssetCallbacks callbacks, std::any userData)
{
    const EntryPtr entry = Request(name);
    Action answer =
        [this, entry, callbacks = std::move(callbacks), userData = std::move(userData), start = Time::UnscaledTime()]
    { Answer(entry, callbacks, Time::UnscaledTime() - start, userData); };
    // The entry may be done already, from an earlier load or because the source threw. Its waiters
    // were posted then, so this answer is posted by itself.
    if (entry->done)
        m_post(std::move(answer));
    else
        entry->waiters.push_back(std::move(answer));
}

void AssetCache::Unload(const Asset* asset)
{
    const auto held = m_held.find(asset);
    // With a count of 2, the first call leaves 1 and returns, and the second reaches 0 and erases.
    // Unknown pointers are ignored.
    if (held == m_held.end() || --held->second.count > 0)
        return;
    const EntryPtr last = std::move(held->second.entry); // Outlives the erasing: an asset may unload others as it goes.
    m_held.erase(held);
}

int AssetCache::ReferenceCount(const std::string& name) const
{
    int count = 0;
    for (const auto& [asset, held] : m_held)
        count += held.entry->name == name ? held.count : 0;
    return count;
}

void AssetCache::Close()
{
    // Running reads use this object, so the workers go first. Waiters hold their own entry or a
    // document that links to it, and these circles would keep entries alive if they were not
    // cleared.
    m_workers.reset();
    for (const auto& [key, entry] : std::exchange(m_loading, {}))
        entry->waiters.clear();
    std::exchange(m_held, {}).clear();
    m_byName.clear();
}

AssetCache::Content AssetCache::Read(const std::string& name, const std::function<Bytes()>& read)
{
    Content content;
    try
    {
        if (IsDocumentAsset(name))
        {
            content.document = read();
            content.linkNames = ListAssetLinks(name, content.document);
        }
        else
            content.asset = DecodeAsset(name, read());
    }
    catch (const std::exception& error)
    {
        content.Fail(error);
    }
    return content;
}

AssetCache::EntryPtr AssetCache::Request(const std::string& name)
{
    EntryPtr entry = m_byName[name].lock();
    // A failed entry is replaced, so a later load tries again.
    if (entry && !entry->content.error)
        return entry;

    entry = std::make_shared<Entry>();
    entry->name = name;
    m_byName[name] = entry;
    m_loading[entry.get()] = entry;
    try
    {
        StartReading(*entry);
    }
    catch (const Error& error)
    {
        entry->content.Fail(error);
        Finish(*entry);
    }
    return entry;
}

void AssetCache::StartReading(Entry& entry)
{
    constexpr int LoadThreads = 3;

    AssetReader reader = m_source(entry.name);
    entry.lease = std::move(reader.lease);
    if (!m_workers)
        m_workers.emplace(LoadThreads);
    // The worker gets a raw key instead of an EntryPtr, which leaves ownership of the entry to the
    // main thread.
    m_workers->Run(
        [this, key = &entry, name = entry.name, read = std::move(reader.read)]
        {
            // Read runs on the worker, while this capture is made; OnRead runs at delivery. The
            // pointer is copied out because Finish erases it from the map.
            m_post([this, key, content = Read(name, read)]() mutable
                   { OnRead(EntryPtr(m_loading.at(key)), std::move(content)); });
        });
}

void AssetCache::OnRead(const EntryPtr& entry, Content content)
{
    entry->content = std::move(content);
    if (entry->content.asset || entry->content.error)
        return Finish(*entry);

    for (const std::string& name : entry->content.linkNames)
    {
        EntryPtr link = Request(name);
        std::unordered_set<const Entry*> seen;
        if (link->WaitsFor(*entry, seen))
            continue;
        if (!link->done)
            link->waiters.emplace_back([this, entry] { AssembleWhenLinked(*entry); });
        entry->links.push_back(std::move(link));
    }
    AssembleWhenLinked(*entry);
}

void AssetCache::AssembleWhenLinked(Entry& entry)
{
    // Each unfinished link posts a call here, so one may come too late: when two links finish
    // before delivery, the first call assembles and the second returns. Without links the test
    // holds at once.
    if (entry.done || !std::ranges::all_of(entry.links, &Entry::done))
        return;
    try
    {
        entry.content.asset = DecodeAsset(entry.name, std::move(entry.content.document),
                                          [&](const std::string& name) { return entry.LinkedAsset(name); });
    }
    catch (const std::exception& error)
    {
        entry.content.Fail(error);
    }
    Finish(entry);
}

void AssetCache::Finish(Entry& entry)
{
    entry.done = true;
    for (Action& waiter : std::exchange(entry.waiters, {}))
        m_post(std::move(waiter));
    m_loading.erase(&entry);
}

void AssetCache::Answer(const EntryPtr& entry, const LoadAssetCallbacks& callbacks, float duration,
                        const std::any& userData)
{
    const Content& content = entry->content;
    if (content.error && callbacks.failure)
        callbacks.failure(entry->name, content.status, *content.error, userData);
    else if (content.error)
        Log::Warning(Format("Cannot load '{0}': {1}", entry->name, *content.error));
    else if (callbacks.success)
    {
        // Counted before the callback, so that it can unload the asset at once. Without a success
        // callback nothing is held.
        Held& held = m_held[content.asset.get()];
        held.entry = entry;
        ++held.count;
        callbacks.success(entry->name, content.asset, duration, userData);
    }
}

} // namespace Framework
