#include "shell/startup/FileDownLoad.h"

#include "shell/startup/DownloadWorker.h"

namespace Zulmar
{

static_assert(FileDownLoad::RecvBuffSize == Engine::HttpClient::MaxPieceSize);

FileDownLoad::FileDownLoad(std::string url, std::string savePath, std::string md5)
    : m_worker(std::make_shared<DownloadWorker>(*this, std::move(url), std::move(savePath), std::move(md5)))
{
}

FileDownLoad::~FileDownLoad()
{
    m_worker->Retire();
}

// Calling or dropping a callback may destroy this object, so these three work through a copy of the pointer.

void FileDownLoad::Start(OnDownLoad callback, Action action)
{
    std::shared_ptr(m_worker)->Start(std::move(callback), action, watchdogTick);
}

void FileDownLoad::Dispose()
{
    std::shared_ptr(m_worker)->Dispose();
}

void FileDownLoad::OnProgress(FileDownLoad& fdl)
{
    std::shared_ptr(fdl.m_worker)->Report();
}

void FileDownLoad::Stop()
{
    m_worker->Stop();
}

std::int64_t FileDownLoad::totalSize() const
{
    return m_worker->GetStatus()._size;
}

std::int64_t FileDownLoad::downSize() const
{
    return m_worker->GetStatus().present;
}

float FileDownLoad::progress() const
{
    const DownloadWorker::Status status = m_worker->GetStatus();
    if (status._size == 0)
        return 0;
    // A stale temporary file may be longer than the server's.
    return 0.99f * static_cast<float>(std::min(1.0, static_cast<double>(status.present) / status._size));
}

FileDownLoad::Action FileDownLoad::action() const
{
    return m_worker->GetStatus()._action;
}

FileDownLoad::State FileDownLoad::state() const
{
    return m_worker->GetStatus()._state;
}

std::string FileDownLoad::info() const
{
    return m_worker->GetStatus()._info;
}

const std::string& FileDownLoad::path() const
{
    return m_worker->Path();
}

} // namespace Zulmar
