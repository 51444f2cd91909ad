/*
 * Runs all transfers of a client on one thread, web requests through a libcurl multi handle and
 * local files by reading them piece by piece. Start wraps a request in an HttpExchange and queues
 * it under a mutex; the loop takes the queue, advances both kinds and sleeps until there is
 * something to do. Each exchange is told of its end, or aborted when the client stops. Other
 * threads touch only the queue, the stop flag and the wake-up, so the transfer lists need no lock.
 */
#include "engine/http/HttpClient.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/http/Address.h"
#include "engine/http/CurlTransfer.h"
#include "engine/io/Stream.h"

#include <curl/curl.h>

#include <algorithm>
#include <csignal>
#include <deque>
#include <list>

namespace Engine
{
namespace
{

constexpr long MaxKeptConnections = 64;

CURLM* CreateMulti()
{
    // The library is started once in the process, and a failure is remembered: every later client
    // then throws too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw Error("The HTTP library does not start.");
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, MaxKeptConnections);
    return multi;
}

// The TLS library writes to sockets without suppressing this signal.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask belongs to the calling thread, so this must run on the client's own thread. A write
    // to a closed connection then fails with an error instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// Answers a "file://" address, a piece at a time.
class LocalTransfer
{
public:
    LocalTransfer(std::shared_ptr<HttpExchange> exchange, std::string path)
        : m_exchange(std::move(exchange)), m_path(std::move(path))
    {
    }

    HttpExchange& Exchange() const { return *m_exchange; }

    /// Answers the error text, empty for success, once the transfer is over.
    std::optional<std::string> Advance(Bytes& buffer)
    {
        try
        {
            // The file is opened on its first turn, so files waiting in the queue hold no
            // descriptor.
            if (!m_file)
                Open();
            PassPiece(buffer);
        }
        catch (const Error& error)
        {
            return error.what();
        }
        // An empty file is over after one turn, with a head and no body.
        if (m_file->position < m_file->Length() && m_exchange->IsWanted())
            return std::nullopt;
        return "";
    }

private:
    void Open()
    {
        m_file = OpenForReading(m_path);
        // A file answers with status 200 so that RequireSuccess treats it like a web answer.
        m_exchange->PassHead({.status = 200, .contentLength = m_file->Length()});
    }

    void PassPiece(Bytes& buffer)
    {
        buffer.resize(HttpClient::MaxPieceSize);
        if (const std::size_t count = m_file->Read(buffer))
            m_exchange->PassBody(std::span(buffer).first(count));
        else if (m_file->position < m_file->Length())
            throw IoError(Format("'{0}' ends early.", m_path));
    }

    std::shared_ptr<HttpExchange> m_exchange;
    std::string m_path;
    std::unique_ptr<Stream> m_file;
};

} // namespace

class HttpClient::Loop
{
public:
    void Add(std::shared_ptr<HttpExchange> exchange)
    {
        const std::lock_guard lock(m_mutex);
        m_incoming.push_back(std::move(exchange));
        Wake();
    }

    // libcurl remembers a wake-up that comes while nobody is polling, so a request added just
    // before the poll is not left waiting.
    void Wake() const { curl_multi_wakeup(m_multi.get()); }

    void Stop()
    {
        // The flag is set before the wake-up; the other way round, the loop could wake, find
        // nothing and go back to sleep.
        m_stopped = true;
        Wake();
    }

    void Run()
    {
        BlockBrokenPipeSignal();
        while (!m_stopped)
        {
            for (const std::shared_ptr<HttpExchange>& exchange : TakeIncoming())
                Begin(exchange);
            AdvanceRemote();
            AdvanceLocal();
            curl_multi_poll(m_multi.get(), nullptr, 0, IdleMilliseconds(), nullptr);
        }
        AbortAll();
    }

private:
    using Clock = CurlTransfer::Clock;
    using Remote = std::list<CurlTransfer>::iterator;

    std::vector<std::shared_ptr<HttpExchange>> TakeIncoming()
    {
        const std::lock_guard lock(m_mutex);
        // The queue is swapped out under the lock, so that no transfer is begun while Add is kept
        // waiting.
        return std::exchange(m_incoming, {});
    }

    void Begin(const std::shared_ptr<HttpExchange>& exchange)
    {
        try
        {
            const HttpRequest& request = exchange->Request();
            if (std::optional<std::string> path = AddressToPath(request.url); path && request.allowsFile)
                m_local.emplace_back(exchange, std::move(*path));
            else
                m_remote.emplace_back(m_multi.get(), exchange, m_pieces);
        }
        catch (const Error& error)
        {
            exchange->End(error.what());
        }
    }

    void AdvanceRemote()
    {
        // Taken before any sink runs, so that a slow sink makes no other transfer look stalled.
        const Clock::time_point now = Clock::now();
        int count = 0;
        curl_multi_perform(m_multi.get(), &count);
        // Must come before any End: the buffer may still hold the last bytes of a finished
        // transfer, and only a bare pointer to its exchange.
        m_pieces.Flush();

        while (const CURLMsg* done = curl_multi_info_read(m_multi.get(), &count))
        {
            const auto transfer = std::ranges::find(m_remote, done->easy_handle, &CurlTransfer::Handle);
            // The result is read before End removes the handle, since that invalidates libcurl's
            // message.
            End(transfer, transfer->Conclude(done->data.result));
        }
        for (auto next = m_remote.begin(); next != m_remote.end();)
        {
            // Steps on before End erases the element that `transfer` points to.
            const auto transfer = next++;
            if (!transfer->Exchange()->IsWanted() || now >= transfer->Deadline())
                End(transfer, "The transfer has stalled.");
        }
    }

    void End(Remote transfer, const std::string& error)
    {
        // The copy keeps the exchange alive when erasing the transfer destroys the one it held.
        const std::shared_ptr<HttpExchange> exchange = transfer->Exchange();
        m_remote.erase(transfer);
        exchange->End(error);
    }

    // One file after another: a disk gains nothing from taking turns.
    void AdvanceLocal()
    {
        if (m_local.empty())
            return;
        if (const std::optional<std::string> error = m_local.front().Advance(m_fileBuffer))
        {
            m_local.front().Exchange().End(*error);
            m_local.pop_front();
        }
    }

    int IdleMilliseconds() const
    {
        // No sleep while a file is pending, but the web transfers still get their turn between two
        // pieces.
        if (!m_local.empty())
            return 0;
        const Clock::time_point now = Clock::now();
        Clock::time_point until = now + std::chrono::minutes(1);
        // A deadline already past counts as now, since a negative timeout is not allowed.
        for (const CurlTransfer& transfer : m_remote)
            until = std::min(until, std::max(transfer.Deadline(), now));
        // Rounded up: 2.3 ms becomes 3. Rounding down would wake the loop just before the deadline
        // and make it spin until then.
        return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count());
    }

    void AbortAll()
    {
        for (const CurlTransfer& transfer : m_remote)
            transfer.Exchange()->Abort();
        for (const LocalTransfer& transfer : m_local)
            transfer.Exchange().Abort();
        // Requests queued after the last round have no transfer yet, but their sinks are waiting
        // too.
        for (const std::shared_ptr<HttpExchange>& exchange : TakeIncoming())
            exchange->Abort();
        m_remote.clear();
    }

    // Declared before the transfers so that it is destroyed after them, as their destructors take
    // their handles out of it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{CreateMulti(), curl_multi_cleanup};
    std::atomic<bool> m_stopped = false;

    // Guards m_incoming alone.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<HttpExchange>> m_incoming;

    // The client's thread only.
    PieceBuffer m_pieces;
    Bytes m_fileBuffer;
    std::list<CurlTransfer> m_remote;
    std::deque<LocalTransfer> m_local;
};

void HttpHead::RequireSuccess() const
{
    // Integer division lets 200 to 299 through, so 206 passes and 304 throws.
    if (status / 100 != 2)
        throw Error(Format("The server answered with HTTP status {0}.", status));
}

void HttpTransfer::Abort() const
{
    // The handle holds only a weak reference, so aborting a transfer whose exchange is gone does
    // nothing.
    if (const std::shared_ptr<HttpExchange> exchange = m_exchange.lock())
        exchange->Abort();
}

HttpClient::HttpClient() : m_loop(std::make_unique<Loop>()), m_thread([loop = m_loop.get()] { loop->Run(); }) {}

HttpClient::~HttpClient()
{
    // Stopping first is essential, as join waits for Run to return. The loop must outlive the
    // thread, which works on it until then.
    m_loop->Stop();
    m_thread.join();
}

HttpTransfer HttpClient::Start(HttpRequest request, std::shared_ptr<HttpSink> sink)
{
    // The callback lets the exchange cut short the loop's sleep, which can otherwise last up to a
    // minute.
    auto exchange =
        std::make_shared<HttpExchange>(std::move(request), std::move(sink), [loop = m_loop.get()] { loop->Wake(); });
    HttpTransfer transfer;
    transfer.m_exchange = exchange;
    m_loop->Add(std::move(exchange));
    return transfer;
}

} // namespace Engine
