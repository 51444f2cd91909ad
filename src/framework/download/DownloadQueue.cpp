/*
 * Runs downloads over one HttpClient, with a limit on how many go at once. Add queues a download,
 * and StartWaiting moves them from the front of the queue to the client while slots are free. Each
 * has a FileSink that writes its file and, at the end, frees the slot through OnEnded, which
 * starts the next. The mutex guards the queue, the slot count and the client pointer.
 */
#include "framework/download/DownloadQueue.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/io/FileSystem.h"

namespace Framework
{

using namespace Engine;

class DownloadQueue::FileSink final : public HttpSink
{
public:
    FileSink(DownloadQueue& queue, Download download) : m_queue(queue), m_download(std::move(download)) {}

    void OnHead(const HttpHead& head) override
    {
        head.RequireSuccess();
        // A missing length is let through, since the count is checked again with each piece and at
        // the end.
        if (head.contentLength && *head.contentLength != m_download.length)
            throw Error(WrongLength(*head.contentLength));
        // Opened only now, so that a head with the wrong length leaves an existing file as it was.
        m_file = FileSystem::Current().Open(m_download.path, OpenMode::Replace);
    }

    void OnBody(ByteView piece) override
    {
        // m_received never exceeds the length, so the subtraction cannot wrap. With 90 of 100
        // bytes here, a piece of 10 passes and one of 11 throws.
        if (piece.size() > m_download.length - m_received)
            throw Error(Format("The file runs on beyond its {0} bytes.", m_download.length));
        m_file->Write(m_received, piece);
        m_received += piece.size();
        *m_queue.m_meter += piece.size();
        if (m_download.onProgress)
            m_download.onProgress(m_received);
    }

    void OnEnd(const std::string& error) override
    {
        // Closed first, so that onEnd may already use the file.
        m_file.reset();
        // An error of the transfer goes before a wrong length, which would merely follow from it.
        if (m_download.onEnd)
            m_download.onEnd(error.empty() && m_received != m_download.length ? WrongLength(m_received) : error);
        m_queue.OnEnded();
    }

private:
    std::string WrongLength(std::uint64_t length) const
    {
        return Format("The file has {0} bytes instead of {1}.", length, m_download.length);
    }

    DownloadQueue& m_queue;
    Download m_download;
    std::unique_ptr<File> m_file;
    std::uint64_t m_received = 0;
};

// A count below 1 would leave no slot, and nothing would ever start.
DownloadQueue::DownloadQueue(int parallelCount, std::chrono::milliseconds stallLimit, Meter meter)
    : m_stallLimit(stallLimit), m_meter(std::move(meter)), m_freeSlots(std::max(parallelCount, 1)),
      m_client(std::make_unique<HttpClient>())
{
}

DownloadQueue::~DownloadQueue()
{
    Close();
}

void DownloadQueue::Add(Download download)
{
    const std::lock_guard lock(m_mutex);
    // The latest urgent one goes first: with A and B waiting, adding urgent C and then D gives D,
    // C, A, B.
    const auto place = download.isUrgent ? m_waiting.begin() : m_waiting.end();
    m_waiting.insert(place, std::move(download));
    StartWaiting();
}

void DownloadQueue::Close()
{
    std::unique_ptr<HttpClient> client; // Its thread is joined after the lock is released, which that thread takes.
    const std::lock_guard lock(m_mutex);
    client = std::move(m_client);
}

void DownloadQueue::StartWaiting()
{
    // The caller holds the mutex, also while onStart runs, which is why onStart must not use the
    // queue. After Close there is no client, and nothing more starts.
    for (; m_client && m_freeSlots > 0 && !m_waiting.empty(); --m_freeSlots)
    {
        Download download = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (download.onStart)
            download.onStart();
        // The URL is copied here before the next line moves the download into its sink.
        HttpRequest request{.url = download.url, .allowsFile = true, .stallLimit = m_stallLimit};
        m_client->Start(std::move(request), std::make_shared<FileSink>(*this, std::move(download)));
    }
}

void DownloadQueue::OnEnded()
{
    const std::lock_guard lock(m_mutex);
    ++m_freeSlots;
    StartWaiting();
}

} // namespace Framework
