#pragma once

#include "shell/startup/FileDownLoad.h"
#include "shell/startup/PartialFile.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Zulmar
{

/// What stands behind a FileDownLoad, and outlives one that its own callback destroys. Its thread sees each job
/// through: it starts the request, ticks the watchdog, renames the file and makes the last report. The pieces are
/// written and reported on the HTTP client's thread.
class DownloadWorker final : public Engine::HttpSink, public std::enable_shared_from_this<DownloadWorker>
{
public:
    using State = FileDownLoad::State;
    using Action = FileDownLoad::Action;

    struct Status
    {
        State _state = State::Idle;
        Action _action = Action::DownFile;
        std::int64_t _size = 0;
        std::int64_t present = 0;
        std::string _info;
    };

    /// Looked up at the start, because the string tables belong to the main thread.
    struct FailureTexts
    {
        std::string sizeQuery;
        std::string cancelled;
        std::string download;
    };

    DownloadWorker(FileDownLoad& owner, std::string url, std::string path, std::string md5);

    const std::string& Path() const { return _path; }
    Status GetStatus() const;

    void Start(FileDownLoad::OnDownLoad callback, Action action, std::chrono::milliseconds tick);
    void Stop();
    void Dispose();
    void Report();

    /// The owner's last call.
    void Retire();

private:
    class ReportScope;

    // Starting and ending a job.
    bool IsReportingHere() const { return m_reportingThread == std::this_thread::get_id(); }
    bool AwaitTurn();
    bool Claim(FileDownLoad::OnDownLoad& callback, Action action);
    State Prepare(Action action);
    void Silence();
    void Finish(State state);
    void LogFailure(const std::exception& error) const;

    // The worker's thread.
    void Work();
    State RunJob();
    void Fetch(Engine::HttpClient& client, std::optional<std::uint64_t> rangeStart);
    void Complete(bool isDownload);
    void Verify(const std::string& file) const;
    void ThrowIfCancelled() const;

    // The HTTP client's thread.
    void OnHead(const Engine::HttpHead& head) override;
    void OnBody(Engine::ByteView piece) override;
    void OnEnd(const std::string& error) override;
    void NoteArrival(std::int64_t size, std::int64_t present);

    FileDownLoad& m_owner; ///< Alive as long as there is a callback.
    const std::string _url;
    const std::string _path;
    const std::string m_tempPath;
    const std::string _md5; ///< As the caller gave it: only 32 hexadecimal digits are checked.

    // Held during every callback and every start, and taken before m_mutex.
    std::recursive_mutex m_reportMutex;
    std::atomic<std::thread::id> m_reportingThread;
    FailureTexts m_texts;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Status m_status;
    FileDownLoad::OnDownLoad _onDownload;
    std::optional<std::string> m_outcome; ///< The request's error text, once it is over.
    int _timecount = 0;
    bool m_busy = false; ///< From a start to the beginning of its last report.
    bool m_jobWaiting = false;
    bool _cancel = false;
    bool m_disposed = false;
    bool m_retired = false;

    // These pass with the job from the starting thread to the worker's, to the client's and back.
    std::optional<PartialFile> _file; ///< Empty for a size query.
    std::int64_t m_fileSize = 0;
    std::chrono::milliseconds m_tick{};
    bool m_rangeRefused = false;

    std::thread m_thread;
};

} // namespace Zulmar
