/*
 * Runs a TCP stream with asynchronous calls that complete on a small thread pool. Connect stores a
 * fresh connection, OnConnect starts the first read, and each good read hands its whole frames to
 * the ReceivedList and starts the next. AddPacket queues bytes, which OnAsyncWrite sends on piece
 * by piece. A completion compares its own connection with m_connection under m_mutex and does
 * nothing if the two differ. Where the list's lock and m_mutex are held together, the list's is
 * taken first.
 */
#include "shell/net/NetworkClient.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "shell/core/GMDebug.h"
#include "shell/net/MessageID.h"
#include "shell/net/Packet.h"
#include "shell/net/ReceivedList.h"

#include <asio/ip/tcp.hpp>
#include <asio/thread_pool.hpp>

#include <optional>

namespace Zulmar::Network
{
namespace
{

using asio::ip::tcp;

constexpr int SocketBufferSize = 524'288;

// Never freed, so that a client may outlive everything else in the process.
asio::thread_pool& CompletionPool()
{
    static auto* const pool = new asio::thread_pool(2);
    return *pool;
}

std::optional<asio::ip::address> FindAddress(const std::string& ip)
{
    if (ip.empty())
    {
        Engine::Log::Error("[Network] ip address can not be null!!");
        return std::nullopt;
    }
    std::error_code error;
    asio::ip::address numeric = asio::ip::make_address(ip, error);
    if (!error)
        return numeric;
    if (error != asio::error::invalid_argument)
    {
        Engine::Log::Error("[Network] Connect:GetHostAddresses failed, " + error.message());
        return std::nullopt;
    }
    // This blocks the calling thread until the name is resolved. Only the first address found is
    // used, even if the host has more.
    const auto found = tcp::resolver(CompletionPool()).resolve(ip, "", error);
    if (error || found.empty())
    {
        Engine::Log::Error("[Network] invalid login server domain!!!");
        return std::nullopt;
    }
    return found.begin()->endpoint().address();
}

// The connection works with smaller buffers too.
void EnlargeBuffers(tcp::socket& socket)
{
    std::error_code ignored;
    std::ignore = socket.set_option(tcp::socket::receive_buffer_size(SocketBufferSize), ignored);
    std::ignore = socket.set_option(tcp::socket::send_buffer_size(SocketBufferSize), ignored);
}

void CloseQuietly(tcp::socket& socket)
{
    std::error_code ignored;
    std::ignore = socket.close(ignored);
}

void LogStatus(EConnectStatus status)
{
    using enum EConnectStatus;
    constexpr std::pair<EConnectStatus, std::string_view> lines[] = {{ECS_SUCCESSED, "[Network] 连接成功"},
                                                                     {ECS_FAILURE, "[Network] 连接失败"},
                                                                     {ESC_DISCONNECT, "[Network] 连接断开"},
                                                                     {ECS_RECON_FAIL, "[Network] 重连失败"},
                                                                     {ECS_RECON_SUCCESS, "[Network] 重连成功"},
                                                                     {ECS_WEAKLY_CONNECTED, "[Network] 弱联网环境"},
                                                                     {ECS_STRONGLY_CONNECTED, "[Network] 强联网环境"},
                                                                     {ECS_TCP_NO_CONNNECT, "[Network] 连接断开"}};
    for (const auto& [each, line] : lines)
        if (each == status)
            GMDebug::Log(line);
}

} // namespace

/// One attempt and the stream it opens. A completion holds the one it was started for, so it knows when it is stale.
struct NetworkClient::Connection
{
    tcp::socket m_Tcp{CompletionPool()};
    // True from the start, so that InUse sees the attempt as soon as it is stored.
    bool isConnecting = true;
    bool isConnected = false;
    std::deque<Engine::Bytes> m_SendPackets; ///< The first is being written.
    std::size_t written = 0;
};

NetworkClient::NetworkClient(std::string ip, int port) : m_IP(std::move(ip)), m_Port(port) {}

NetworkClient::~NetworkClient()
{
    // No lock is needed: the last owner is gone, so the handlers' weak pointers no longer lead
    // here.
    DropConnection();
}

// Makes a completion handler for the current connection. It does not keep the client alive.
auto NetworkClient::Bind(Completion completion)
{
    // The handler owns the connection, so the socket and the packet being written live until it
    // has run, even if the client has dropped them. It also catches exceptions, which would
    // otherwise escape into the pool's thread.
    return
        [client = weak_from_this(), connection = m_connection, completion](std::error_code error, std::size_t count = 0)
    {
        try
        {
            if (const std::shared_ptr<NetworkClient> alive = client.lock())
                (*alive.*completion)(connection, error, count);
        }
        catch (const std::exception& failure)
        {
            Engine::Log::Error(Engine::Format("[Network] {0}", failure.what()));
        }
    };
}

void NetworkClient::Connect()
{
    m_bNotify = true;
    const std::optional<asio::ip::address> address = FindAddress(m_IP.Get());
    if (!address)
        return;

    auto connection = std::make_shared<Connection>();
    const int port = m_Port;
    const tcp::endpoint endpoint(*address, static_cast<std::uint16_t>(port));
    std::error_code error = asio::error::invalid_argument;
    // The cast keeps 16 bits, so port 65616 becomes 80 and differs from `port`. Such a port fails
    // with the invalid_argument set above.
    if (endpoint.port() == port && !connection->m_Tcp.open(endpoint.protocol(), error))
    {
        // The name is resolved before the lock, as that can take long. Test and replacement share
        // one hold, so of two threads that connect at once the second finds the first one's
        // attempt.
        const std::lock_guard lock(m_mutex);
        error = InUse();
        if (!error)
        {
            DropConnection();
            // Stored before Bind, which captures m_connection for the handler.
            m_connection = std::move(connection);
            m_connection->m_Tcp.async_connect(endpoint, Bind(&NetworkClient::OnConnect));
            return;
        }
    }
    Engine::Log::Error("[Network] Connect:BeginConnect failed, " + error.message());
}

void NetworkClient::Reconnect()
{
    if (!IsAllowReconnect)
    {
        Engine::Log::Warning(Engine::Format("[Network] 不能进行重连，allowReconnect = {0}", false));
        return;
    }
    // Set first, because the attempt can complete on a pool thread before Connect returns.
    m_isReconnecting = true;
    Connect();
}

void NetworkClient::Close()
{
    FinishClose(std::unique_lock(m_mutex));
}

bool NetworkClient::IsConnectOK() const
{
    const std::lock_guard lock(m_mutex);
    return m_connection && m_connection->isConnected;
}

void NetworkClient::AddPacket(Engine::Bytes bytes)
{
    if (bytes.empty())
        return;
    std::unique_lock lock(m_mutex);
    const ConnectionPtr connection = m_connection;
    if (connection && connection->isConnected)
    {
        connection->m_SendPackets.push_back(std::move(bytes));
        // A longer queue means that a write is under way, and its completion starts the next one.
        // So packets go out in order, one at a time.
        if (connection->m_SendPackets.size() == 1)
            BeginWrite();
        return;
    }
    // Released before the list is locked below: taking the two locks in this order could deadlock
    // with a completion that holds the list and waits for m_mutex.
    lock.unlock();

    const EConnectStatus status = FailureStatus();
    Raise(status, ReceivedList::Shared().Lock());
    if (status == EConnectStatus::ECS_FAILURE)
        CloseIfCurrent(connection);
}

// Like the read completion, it holds the received list from the test for staleness until its record is queued. So
// whoever closes a client and then clears the list hears nothing more of that connection.
void NetworkClient::OnConnect(const ConnectionPtr& connection, std::error_code error, std::size_t)
{
    auto listLock = ReceivedList::Shared().Lock();
    std::unique_lock lock(m_mutex);
    if (connection != m_connection)
        return;

    connection->isConnecting = false;
    if (error)
    {
        // The closed connection stays stored with both flags false, so InUse lets the next Connect
        // replace it.
        CloseQuietly(connection->m_Tcp);
        lock.unlock();
        const EConnectStatus status = FailureStatus();
        Raise(status, std::move(listLock));
        // While reconnecting is allowed the client is not closed, since that would drop the
        // connect callback before the next attempt.
        if (status == EConnectStatus::ECS_FAILURE && !IsAllowReconnect)
            CloseIfCurrent(connection);
        return;
    }

    EnlargeBuffers(connection->m_Tcp);
    connection->isConnected = true;
    // This read may complete at once, but its frames cannot be queued before the success status,
    // because the list is still locked here.
    BeginRead();
    lock.unlock();
    Raise(m_isReconnecting ? EConnectStatus::ECS_RECON_SUCCESS : EConnectStatus::ECS_SUCCESSED, std::move(listLock));
}

void NetworkClient::OnAsyncRead(const ConnectionPtr& connection, std::error_code error, std::size_t count)
{
    // Cutting needs no hold on the list, so it overlaps the main thread's drain.
    std::unique_lock lock(m_mutex);
    if (connection != m_connection)
        return;
    Engine::Bytes frames;
    const bool goesOn = !error && m_cutter.MakeRealPacket(count, frames);
    lock.unlock();

    // The list's lock must come before m_mutex, so m_mutex was let go and is taken again. The
    // client may have been closed in between, hence the second test.
    auto listLock = ReceivedList::Shared().Lock();
    lock.lock();
    if (connection != m_connection)
        return;
    // Whole frames in front of an impossible length are still delivered.
    ReceivedList::Shared().Append(shared_from_this(), std::move(frames));
    if (goesOn)
        BeginRead();
    else if (error == asio::error::not_connected)
    {
        connection->isConnected = false;
        lock.unlock();
        Raise(EConnectStatus::ECS_TCP_NO_CONNNECT, std::move(listLock));
    }
    else
    {
        FinishClose(std::move(lock));
        Raise(EConnectStatus::ESC_DISCONNECT, std::move(listLock));
    }
}

void NetworkClient::OnAsyncWrite(const ConnectionPtr& connection, std::error_code error, std::size_t count)
{
    std::unique_lock lock(m_mutex);
    if (connection != m_connection)
        return;
    if (error)
    {
        FinishClose(std::move(lock));
        return;
    }
    // If 600 of 1000 bytes were taken, the next write starts at offset 600; at 1000 the packet
    // leaves the queue.
    connection->written += count;
    if (connection->written == connection->m_SendPackets.front().size())
    {
        connection->m_SendPackets.pop_front();
        connection->written = 0;
    }
    if (!connection->m_SendPackets.empty())
        BeginWrite();
}

void NetworkClient::BeginRead()
{
    const std::span<std::byte> space = m_cutter.FreeSpace();
    m_connection->m_Tcp.async_read_some(asio::buffer(space.data(), space.size()), Bind(&NetworkClient::OnAsyncRead));
}

// Piece by piece: a composed write would touch the socket between its pieces without the lock.
void NetworkClient::BeginWrite()
{
    // The buffer refers to the packet in the queue. AddPacket may append meanwhile, because a
    // deque's push_back leaves the other elements where they are.
    m_connection->m_Tcp.async_write_some(asio::buffer(m_connection->m_SendPackets.front()) + m_connection->written,
                                         Bind(&NetworkClient::OnAsyncWrite));
}

// A socket that is connecting or connected is one the server counts on, so a new attempt must not end it.
std::error_code NetworkClient::InUse() const
{
    if (m_connection && m_connection->isConnecting)
        return asio::error::already_started;
    if (m_connection && m_connection->isConnected)
        return asio::error::already_connected;
    return {};
}

// Once the socket is closed, no read of it writes into the cutter any more.
void NetworkClient::DropConnection()
{
    // Moving it out leaves m_connection null, so completions of this connection find themselves
    // stale.
    if (const ConnectionPtr connection = std::move(m_connection))
        CloseQuietly(connection->m_Tcp);
    // Half a frame from the old stream must not be joined to the next one.
    m_cutter.Reset();
}

void NetworkClient::CloseIfCurrent(const ConnectionPtr& connection)
{
    std::unique_lock lock(m_mutex);
    if (connection == m_connection)
        FinishClose(std::move(lock));
}

void NetworkClient::FinishClose(std::unique_lock<std::mutex> lock)
{
    DropConnection();
    // Kept until the function ends, so that whatever the callback holds is destroyed after m_mutex
    // is released.
    const Callback dropped = OnConnectSuccess.Exchange(nullptr);
    lock.unlock();
    if (GMDebug::IsLogging())
        GMDebug::Log("[Network] client:" + ClientName.Get() + "，关闭链接 ！！！");
}

void NetworkClient::Raise(EConnectStatus status, std::unique_lock<std::recursive_mutex> listLock)
{
    if (!m_bNotify)
        return;
    // The status is built as a frame with a header, so it goes through the same list as the
    // received ones.
    Engine::Bytes frame;
    AppendHeader(frame, StatusMessageID, 0, sizeof status);
    AppendLittleEndian(frame, static_cast<std::uint32_t>(status), sizeof status);
    ReceivedList::Shared().Append(shared_from_this(), std::move(frame));

    using enum EConnectStatus;
    const bool succeeded = status == ECS_SUCCESSED || status == ECS_RECON_SUCCESS;
    Callback callback;
    // Success takes the callback out, so it runs once. Failure copies it, so that it is there for
    // the next attempt.
    if (succeeded)
        callback = OnConnectSuccess.Exchange(nullptr);
    else if (status == ECS_FAILURE || status == ECS_RECON_FAIL)
        callback = OnConnectSuccess.Get();
    // The callback may call back into the client or take its time, so it runs after this hold on
    // the list has ended.
    listLock.unlock();

    LogStatus(status);
    if (callback)
        callback(succeeded);
}

EConnectStatus NetworkClient::FailureStatus() const
{
    return m_isReconnecting ? EConnectStatus::ECS_RECON_FAIL : EConnectStatus::ECS_FAILURE;
}

} // namespace Zulmar::Network
