#pragma once

#include "engine/base/Delegate.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Zulmar
{

/// Downloads one large file over HTTP into `savePath` + ".tmp", and renames it when it is whole. The temporary file
/// survives a failure, and the next download goes on from it.
///
///     download.Start([post = m_mailbox.GetSender()](FileDownLoad& d) { post([at = d.progress()] { Show(at); }); });
///
/// The callback runs on the downloader's own threads, one call at a time, and must hand its work to the main thread
/// itself: it may not be bound to a component. It may stop, dispose, start again or destroy its downloader. Start is
/// for the main thread and for callbacks; everything else is for any thread.
///
/// The trap: Dispose and the destructor block until a callback that is running on another thread has returned, and
/// until the transfer has wound down to its last report, with the file closed; the destructor then joins the
/// downloader's thread as well. OnProgress also waits for a running callback, and a Start after a Stop or a completion
/// waits for the last report. So a callback that waits for the main thread, for something that only the main thread
/// posts or for a lock that it holds, must not have its downloader disposed, destroyed, restarted or reported from the
/// main thread: each would wait for the other for ever. Called from inside the callback itself, none of them waits.
class FileDownLoad
{
public:
    enum class State
    {
        Idle,
        Doing,
        Completed,
        Failed
    };

    enum class Action
    {
        CalcSize,
        DownFile
    };

    /// Called for each piece with the state Doing, and a last time with another state.
    using OnDownLoad = Engine::Delegate<void(FileDownLoad&)>;

    /// The most that arrives between two reports.
    static constexpr int RecvBuffSize = 262'144;

    /// An `md5` of 32 hexadecimal digits, in either case and between any white space, is checked before the file takes
    /// its name, and against a target that exists: a file that has another is deleted, and the download fails. Any
    /// other text is kept and not used.
    FileDownLoad(std::string url, std::string savePath, std::string md5 = "");
    FileDownLoad(const FileDownLoad&) = delete;
    FileDownLoad& operator=(const FileDownLoad&) = delete;

    /// Disposes, then waits for the downloader's thread to end: see the trap above.
    ~FileDownLoad();

    /// Logged and refused during a transfer; one that is stopped or complete is first left to make its last report.
    /// A start that fails, and a target that exists, are reported inside this call, the latter after its MD5 is
    /// checked. A size query for such a target ends as Idle.
    void Start(OnDownLoad callback, Action action = Action::DownFile);

    /// The transfer then ends as Failed, unless it was complete.
    void Stop();

    /// Stops without a report. It waits for a callback that runs on another thread, and for the file to be closed: see
    /// the trap above.
    void Dispose();

    /// Reports `fdl` through its own callback.
    void OnProgress(FileDownLoad& fdl);

    /// 0 until it is known.
    std::int64_t totalSize() const;
    std::int64_t downSize() const;

    /// From 0 to 0.99.
    float progress() const;
    Action action() const;

    /// Completed shows here 200 ms before the last report, while the file has yet to take its name.
    State state() const;

    /// The last failure, in the player's language.
    std::string info() const;
    const std::string& path() const;

    /// A transfer fails at the seventh tick after anything last arrived. Start reads it.
    std::chrono::milliseconds watchdogTick{1000};

private:
    std::shared_ptr<class DownloadWorker> m_worker;
};

} // namespace Zulmar
