#pragma once

#include "engine/base/Mailbox.h"
#include "framework/resource/AssetSource.h"
#include "framework/resource/WorkerPool.h"

#include <optional>
#include <unordered_map>

namespace Framework
{

/// The assets that are loaded or on their way. Files are read and decoded by workers; a document is put together
/// on the main thread once the assets it links to are there, and keeps them. Main thread only.
class AssetCache
{
public:
    /// Callbacks are called when `mailbox` is delivered. It must be closed before this object goes.
    AssetCache(AssetSource source, Engine::Mailbox::Sender mailbox);
    ~AssetCache();

    void Load(const std::string& name, LoadAssetCallbacks callbacks, std::any userData);
    void Unload(const Engine::Asset* asset);

    int ReferenceCount(const std::string& name) const;

    /// Later loads read anew. What was handed out stays valid.
    void ForgetNames() { m_byName.clear(); }

    /// Waits for the workers and lets go of everything.
    void Close();

private:
    struct Entry;
    struct Content;
    using EntryPtr = std::shared_ptr<Entry>;

    struct Held
    {
        EntryPtr entry;
        int count = 0;
    };

    static Content Read(const std::string& name, const std::function<Engine::Bytes()>& read);

    EntryPtr Request(const std::string& name);
    void StartReading(Entry& entry);
    void OnRead(const EntryPtr& entry, Content content);
    void AssembleWhenLinked(Entry& entry);
    void Finish(Entry& entry);
    void Answer(const EntryPtr& entry, const LoadAssetCallbacks& callbacks, float duration, const std::any& userData);

    AssetSource m_source;
    Engine::Mailbox::Sender m_post;
    std::unordered_map<std::string, std::weak_ptr<Entry>> m_byName;
    std::unordered_map<Entry*, EntryPtr> m_loading;
    std::unordered_map<const Engine::Asset*, Held> m_held;
    std::optional<WorkerPool> m_workers;
};

} // namespace Framework
