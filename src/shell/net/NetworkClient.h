#pragma once

#include "shell/net/FrameCutter.h"
#include "shell/net/Guarded.h"
#include "shell/net/MessageRecvData.h"

#include <atomic>
#include <functional>
#include <string>
#include <system_error>

namespace Zulmar::Network
{

/// Learns how an attempt to connect ended. It runs on a pool thread, so it may touch no Ref and no component.
using Callback = std::function<void(bool status)>;

/// One TCP connection of a named channel. What it reads, and its status notifications, reach the listeners of
/// NetworkComponent on the main thread. It has no heartbeat, no time limit and no reconnection of its own.
///
/// Make it with std::make_shared. Any thread may use, close or drop it at any moment.
class NetworkClient : public std::enable_shared_from_this<NetworkClient>
{
public:
    NetworkClient(std::string ip, int port);
    NetworkClient(const NetworkClient&) = delete;
    NetworkClient& operator=(const NetworkClient&) = delete;
    ~NetworkClient();

    /// Starts an attempt on a fresh socket, which takes the place of a closed or failed one. While the client is
    /// connecting or connected, its socket is in use: that connection goes on, and the attempt is only logged. So is
    /// an address that is of no use: neither raises a status. A host name is resolved before it returns.
    void Connect();

    /// Connects again, if IsAllowReconnect. From then on the client reports ECS_RECON_SUCCESS and ECS_RECON_FAIL.
    /// Like Connect, it leaves a live connection alone.
    void Reconnect();

    /// Drops the socket, the unsent packets and the connect callback. The client can be connected again.
    void Close();

    bool IsConnectOK() const;

    /// Queues one whole packet; an empty one is ignored. Without a connection it is dropped, with a failure status.
    void AddPacket(Engine::Bytes bytes);

    Guarded<std::string> ClientName;
    Guarded<std::string> m_IP; ///< A numeric address or a host name.
    std::atomic<int> m_Port;

    /// Stays set after a failure, and is dropped after a success.
    Guarded<Callback> OnConnectSuccess;

    /// Whether statuses are raised. Every Connect sets it.
    std::atomic<bool> m_bNotify = false;
    std::atomic<bool> IsAllowReconnect = false;

private:
    friend class NetworkComponent;

    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;
    using Completion = void (NetworkClient::*)(const ConnectionPtr&, std::error_code, std::size_t);

    auto Bind(Completion completion);
    void OnConnect(const ConnectionPtr& connection, std::error_code error, std::size_t);
    void OnAsyncRead(const ConnectionPtr& connection, std::error_code error, std::size_t count);
    void OnAsyncWrite(const ConnectionPtr& connection, std::error_code error, std::size_t count);

    // These four need m_mutex held.
    void BeginRead();
    void BeginWrite();
    void DropConnection();
    std::error_code InUse() const;

    /// Closes the client unless another connection has taken the place of this one.
    void CloseIfCurrent(const ConnectionPtr& connection);
    void FinishClose(std::unique_lock<std::mutex> lock);

    /// `listLock` holds the received list, and is released before the connect callback runs.
    void Raise(EConnectStatus status, std::unique_lock<std::recursive_mutex> listLock);
    EConnectStatus FailureStatus() const;

    std::atomic<bool> m_isReconnecting = false;

    mutable std::mutex m_mutex; ///< Guards the two below, and all that a connection holds.
    ConnectionPtr m_connection;
    FrameCutter m_cutter;
};

} // namespace Zulmar::Network
