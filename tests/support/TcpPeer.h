#pragma once

#include "support/LoopbackPort.h"

#include <string>
#include <string_view>
#include <utility>

namespace Testing
{

/// The far end of one TCP connection, on plain blocking sockets. Every wait ends after a minute.
class TcpPeer
{
public:
    explicit TcpPeer(int socket) : m_socket(socket) {}
    TcpPeer(TcpPeer&& other) noexcept : m_socket(std::exchange(other.m_socket, -1)) {}
    ~TcpPeer() { Close(); }

    /// Sends at once, without waiting for more to fill a segment. False when the other end is gone.
    bool Send(std::string_view bytes) const;

    /// Fewer than `count` bytes only when the stream ends first.
    std::string Receive(std::size_t count) const;

    void Close();

    /// Ends the connection with a reset, as a crashed server would.
    void Reset();

private:
    int m_socket;
};

/// A port whose connections the test takes by hand. It refuses them until Listen.
class TcpPort : public LoopbackPort
{
public:
    void Listen() const;

    /// Throws when nobody connects within a minute.
    TcpPeer Accept() const;
};

} // namespace Testing
