#include "shell/startup/DownloadWorker.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Hash.h"
#include "engine/http/Address.h"
#include "shell/core/GMDebug.h"
#include "shell/localisation/Localization.h"

#include <algorithm>

using namespace Engine;

namespace Zulmar
{
namespace
{

constexpr int MaxSilentTicks = 6;
constexpr int RangeNotSatisfiable = 416;
constexpr std::chrono::milliseconds RenamePause{100};

// Set while a callback runs, so that a start from inside it needs no string table.
thread_local const DownloadWorker::FailureTexts* s_callersTexts = nullptr;

DownloadWorker::FailureTexts LookUpFailureTexts()
{
    if (s_callersTexts)
        return *s_callersTexts;
    return {Localization::GetString("Update_24", true), Localization::GetString("Update_25", true),
            Localization::GetString("Update_26", true)};
}

/// The MD5 that a file can be checked against: 32 hexadecimal digits, between white space. Any other text is none.
std::string_view CheckableMd5(std::string_view text)
{
    const std::string_view md5 = Trim(text);
    const auto isHexDigit = [](char c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); };
    return md5.size() == 32 && std::ranges::all_of(md5, isHexDigit) ? md5 : std::string_view();
}

std::optional<std::int64_t> RegularFileSize(const std::string& path)
{
    const std::optional<FileStatus> status = FileSystem::Current().Status(path);
    if (!status || status->kind != FileKind::Regular)
        return std::nullopt;
    return status->size;
}

} // namespace

/// Holds the report lock, and marks this thread as the one that nothing may wait for.
class DownloadWorker::ReportScope
{
public:
    explicit ReportScope(DownloadWorker& worker)
        : m_lock(worker.m_reportMutex), m_worker(worker),
          m_outerThread(worker.m_reportingThread.exchange(std::this_thread::get_id())),
          m_outerTexts(std::exchange(s_callersTexts, &worker.m_texts))
    {
    }

    ~ReportScope()
    {
        s_callersTexts = m_outerTexts;
        m_worker.m_reportingThread = m_outerThread;
    }

private:
    std::lock_guard<std::recursive_mutex> m_lock;
    DownloadWorker& m_worker;
    std::thread::id m_outerThread;
    const FailureTexts* m_outerTexts;
};

DownloadWorker::DownloadWorker(FileDownLoad& owner, std::string url, std::string path, std::string md5)
    : m_owner(owner), _url(std::move(url)), _path(std::move(path)), m_tempPath(_path + ".tmp"), _md5(std::move(md5))
{
}

DownloadWorker::Status DownloadWorker::GetStatus() const
{
    const std::lock_guard lock(m_mutex);
    return m_status;
}

void DownloadWorker::Start(FileDownLoad::OnDownLoad callback, Action action, std::chrono::milliseconds tick)
{
    FailureTexts texts = LookUpFailureTexts();
    std::optional<ReportScope> scope;
    if (AwaitTurn())
        scope.emplace(*this);
    // The last report of the job before may have started another.
    if (!scope || !Claim(callback, action))
    {
        LogFailure(Error("last request not over"));
        return;
    }
    m_texts = std::move(texts);
    m_tick = tick;
    if (const State state = Prepare(action); state != State::Doing)
    {
        Finish(state);
        return;
    }
    const std::lock_guard lock(m_mutex);
    m_jobWaiting = true;
    m_changed.notify_all();
}

void DownloadWorker::Stop()
{
    const std::lock_guard lock(m_mutex);
    _cancel = true;
    m_changed.notify_all();
}

void DownloadWorker::Dispose()
{
    Silence();
    if (IsReportingHere())
        return;
    {
        // The callback that was running may have started again.
        const ReportScope scope(*this);
        Silence();
    }
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy; });
}

void DownloadWorker::Report()
{
    const ReportScope scope(*this);
    FileDownLoad::OnDownLoad callback;
    {
        const std::lock_guard lock(m_mutex);
        callback = m_status._state == State::Doing ? _onDownload : std::exchange(_onDownload, nullptr);
    }
    callback(m_owner);
}

void DownloadWorker::Retire()
{
    Dispose();
    {
        const std::lock_guard lock(m_mutex);
        m_retired = true;
        m_changed.notify_all();
    }
    if (!m_thread.joinable())
        return;
    if (IsReportingHere())
        m_thread.detach();
    else
        m_thread.join();
}

// Waits for a job that has only its last report left, and answers whether none is in the way.
bool DownloadWorker::AwaitTurn()
{
    std::unique_lock lock(m_mutex);
    if (!IsReportingHere())
        m_changed.wait(lock, [this] { return !m_busy || (m_status._state == State::Doing && !_cancel); });
    return !m_busy;
}

bool DownloadWorker::Claim(FileDownLoad::OnDownLoad& callback, Action action)
{
    const std::lock_guard lock(m_mutex);
    if (m_busy)
        return false;
    m_busy = true;
    _cancel = m_disposed = false;
    _onDownload = std::move(callback);
    m_status = {._state = State::Doing, ._action = action, ._info = m_status._info};
    return true;
}

// Answers Doing when there is something to fetch, and otherwise how the job ends.
DownloadWorker::State DownloadWorker::Prepare(Action action)
{
    try
    {
        if (const std::optional<std::int64_t> size = RegularFileSize(_path))
        {
            if (action == Action::DownFile)
                Verify(_path);
            NoteArrival(*size, *size);
            return action == Action::DownFile ? State::Completed : State::Idle;
        }
        if (!IsWebAddress(_url))
            throw Error(Format("'{0}' is no HTTP address.", _url));
        if (!m_thread.joinable())
            m_thread = std::thread(&DownloadWorker::Work, shared_from_this());
        if (action == Action::DownFile)
            _file.emplace(m_tempPath);
        return State::Doing;
    }
    catch (const std::exception& error)
    {
        LogFailure(error);
        return State::Failed;
    }
}

void DownloadWorker::Silence()
{
    FileDownLoad::OnDownLoad dropped; // Outside the lock: it may own the downloader.
    const std::lock_guard lock(m_mutex);
    std::swap(dropped, _onDownload);
    _cancel = m_disposed = true;
    m_changed.notify_all();
}

void DownloadWorker::Finish(State state)
{
    _file.reset();
    const ReportScope scope(*this);
    {
        const std::lock_guard lock(m_mutex);
        m_status._state = state;
        if (state == State::Failed && m_status._action == Action::CalcSize)
            m_status._info = m_texts.sizeQuery;
        else if (state == State::Failed)
            m_status._info = _cancel ? m_texts.cancelled : m_texts.download;
        m_busy = false;
        m_changed.notify_all();
    }
    try
    {
        Report();
    }
    catch (const std::exception& error)
    {
        LogFailure(error);
    }
}

void DownloadWorker::LogFailure(const std::exception& error) const
{
    GMDebug::LogError(Format("{0}\n{1}", error.what(), "in the download of " + _path));
}

void DownloadWorker::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_changed.wait(lock, [this] { return m_jobWaiting || m_retired; });
        if (!std::exchange(m_jobWaiting, false))
            return;
        lock.unlock();
        Finish(RunJob());
        lock.lock();
    }
}

DownloadWorker::State DownloadWorker::RunJob()
{
    try
    {
        HttpClient client;
        const bool isDownload = _file.has_value();
        Fetch(client, isDownload ? _file->RangeStart() : std::nullopt);
        Complete(isDownload);
        return State::Completed;
    }
    catch (const std::exception& error)
    {
        LogFailure(error);
        return State::Failed;
    }
}

void DownloadWorker::Fetch(HttpClient& client, std::optional<std::uint64_t> rangeStart)
{
    ThrowIfCancelled();
    m_rangeRefused = false;
    std::unique_lock lock(m_mutex);
    m_outcome.reset();
    _timecount = 0;
    const HttpTransfer transfer =
        client.Start({.url = _url, .rangeStart = rangeStart, .keepAlive = false}, shared_from_this());
    while (!m_changed.wait_for(lock, m_tick, [this] { return m_outcome || _cancel; }))
        if (++_timecount > MaxSilentTicks)
            break;
    const std::string error = m_outcome.value_or("The server has gone silent.");
    lock.unlock();
    transfer.Abort();

    ThrowIfCancelled();
    if (m_rangeRefused && rangeStart)
    {
        _file->Empty();
        Fetch(client, std::nullopt);
    }
    else if (!error.empty())
        throw Error(error);
}

void DownloadWorker::Complete(bool isDownload)
{
    _file.reset();
    if (isDownload)
    {
        Verify(m_tempPath);
        // A target that exists counts as whole, so no power cut may leave a short one.
        FileSystem::Current().Open(m_tempPath, OpenMode::Update)->Sync();
    }

    std::unique_lock lock(m_mutex);
    const auto pause = [&] { m_changed.wait_for(lock, RenamePause, [this] { return m_disposed; }); };
    m_status._state = State::Completed;
    pause();
    lock.unlock();
    if (isDownload)
        FileSystem::Current().Rename(m_tempPath, _path);
    lock.lock();
    pause();
}

void DownloadWorker::Verify(const std::string& file) const
{
    const std::string_view expected = CheckableMd5(_md5);
    if (expected.empty())
        return;
    Md5Hasher hasher;
    Bytes buffer(FileDownLoad::RecvBuffSize);
    const std::unique_ptr<File> content = FileSystem::Current().Open(file, OpenMode::Read);
    for (std::uint64_t offset = 0, size = content->Size(); offset < size; offset += buffer.size())
    {
        ThrowIfCancelled();
        hasher.Update(std::span(buffer).first(content->Read(offset, buffer)));
    }
    const std::string actual = ToHex(hasher.Finish());
    if (EqualsIgnoringCase(expected, actual))
        return;
    FileSystem::Current().Remove(file);
    throw Error(Format("The file's MD5 is {0}, not {1}.", actual, expected));
}

void DownloadWorker::ThrowIfCancelled() const
{
    const std::lock_guard lock(m_mutex);
    if (_cancel)
        throw Error("The transfer was stopped.");
}

void DownloadWorker::OnHead(const HttpHead& head)
{
    if (_file)
    {
        m_rangeRefused = head.status == RangeNotSatisfiable;
        m_fileSize = _file->Accept(head);
        NoteArrival(m_fileSize, _file->Position());
        return;
    }
    head.RequireSuccess();
    if (head.contentLength.value_or(0) == 0)
        throw Error("invalid url");
    NoteArrival(*head.contentLength, RegularFileSize(m_tempPath).value_or(0));
    OnEnd("");
}

void DownloadWorker::OnBody(ByteView piece)
{
    if (!_file)
        return;
    _file->Append(piece);
    NoteArrival(m_fileSize, _file->Position());
    ThrowIfCancelled();
    if (_file->Position() < m_fileSize)
        Report();
}

void DownloadWorker::OnEnd(const std::string& error)
{
    const std::lock_guard lock(m_mutex);
    if (m_outcome)
        return;
    const std::int64_t missing = _file ? m_status._size - m_status.present : 0;
    m_outcome = missing == 0 ? error : Format("Read failed with {0} bytes to come: {1}", missing, error);
    m_changed.notify_all();
}

void DownloadWorker::NoteArrival(std::int64_t size, std::int64_t present)
{
    const std::lock_guard lock(m_mutex);
    _timecount = 0;
    m_status._size = size;
    m_status.present = present;
}

} // namespace Zulmar
