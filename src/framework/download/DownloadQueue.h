#pragma once

#include "engine/http/HttpClient.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace Framework
{

/// One file to fetch. The callbacks may be empty, come on any thread, and must not throw.
struct Download
{
    std::string url; ///< HTTP, HTTPS or "file://".

    /// Overwritten, and left as it is after a failure. Its folder must exist.
    std::string path;

    /// The transfer stops when it runs beyond this, and fails unless it has exactly this length.
    std::uint64_t length = 0;

    /// Goes ahead of those that wait.
    bool isUrgent = false;

    /// Must not use the queue.
    std::function<void()> onStart = nullptr;
    std::function<void(std::uint64_t received)> onProgress = nullptr;

    /// `error` is empty for success. The file is closed, but not synced.
    std::function<void(const std::string& error)> onEnd = nullptr;
};

/// Fetches files, several at a time over kept connections, on a thread of its own. Any thread may use it.
class DownloadQueue
{
public:
    using Meter = std::shared_ptr<std::atomic<std::uint64_t>>;

    /// `meter` counts the bytes that arrive.
    DownloadQueue(int parallelCount, std::chrono::milliseconds stallLimit, Meter meter);
    ~DownloadQueue();

    void Add(Download download);

    /// Drops every download, those added later too. No callback runs after this returns. Not from a callback.
    void Close();

private:
    class FileSink;

    void StartWaiting();
    void OnEnded();

    const std::chrono::milliseconds m_stallLimit;
    const Meter m_meter;

    std::mutex m_mutex;
    int m_freeSlots;
    std::deque<Download> m_waiting;
    std::unique_ptr<Engine::HttpClient> m_client;
};

} // namespace Framework
