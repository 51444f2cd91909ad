/*
 * Lets a test act as the server side of a TCP connection. A port listens, Accept hands each
 * connection to a peer that owns the socket, and the peer closes it when it is destroyed. Failed
 * set-up calls throw, while Send and Receive report trouble through their results.
 */
#include "support/TcpPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <system_error>

namespace Testing
{
namespace
{

int CheckedSocketCall(int result, const char* call)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

template <class T>
void SetSocketOption(int socket, int level, int name, const T& value)
{
    CheckedSocketCall(setsockopt(socket, level, name, &value, sizeof value), "setsockopt");
}

} // namespace

bool TcpPeer::Send(std::string_view bytes) const
{
    // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE and end the test
    // program.
    return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string TcpPeer::Receive(std::size_t count) const
{
    std::string bytes(count, '\0');
    // An error or a timeout makes recv return -1, which becomes an empty string here.
    bytes.resize(std::max<ssize_t>(recv(m_socket, bytes.data(), count, MSG_WAITALL), 0));
    return bytes;
}

void TcpPeer::Close()
{
    // The exchange leaves -1 behind, so a second Close, or the destructor after Reset, does
    // nothing.
    if (m_socket >= 0)
        close(std::exchange(m_socket, -1));
}

void TcpPeer::Reset()
{
    // Lingering for zero seconds makes close drop unsent data and send a reset instead of the
    // normal ending.
    SetSocketOption(m_socket, SOL_SOCKET, SO_LINGER, linger{1, 0});
    Close();
}

// Accepted sockets inherit the options.
void TcpPort::Listen() const
{
    SetSocketOption(Socket(), SOL_SOCKET, SO_RCVTIMEO, timeval{60, 0});
    SetSocketOption(Socket(), SOL_SOCKET, SO_SNDTIMEO, timeval{60, 0});
    SetSocketOption(Socket(), IPPROTO_TCP, TCP_NODELAY, 1);
    CheckedSocketCall(listen(Socket(), SOMAXCONN), "listen");
}

TcpPeer TcpPort::Accept() const
{
    // The close-on-exec flag is not inherited from the listening socket, so it is set here to keep
    // the connection out of child programs.
    return TcpPeer(CheckedSocketCall(accept4(Socket(), nullptr, nullptr, SOCK_CLOEXEC), "accept"));
}

} // namespace Testing
