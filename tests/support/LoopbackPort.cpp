/*
 * Reserves a port by binding a socket to it without listening, which is why connections are
 * refused at first. The socket stays bound until the destructor closes it.
 */
#include "support/LoopbackPort.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <netinet/in.h>
#include <unistd.h>

namespace Testing
{
namespace
{

sockaddr_in LoopbackAddress(int port)
{
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

} // namespace

LoopbackPort::LoopbackPort() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const int on = 1;
    // Port 0 lets the system choose; getsockname then tells which port it was.
    sockaddr_in address = LoopbackAddress(0);
    socklen_t size = sizeof address;
    // SO_REUSEADDR is set only after bind, so the port was picked as one that is wholly free. From
    // then on a server's own socket with that option can bind it too.
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw Engine::Error("No loopback port is free.");
    m_number = ntohs(address.sin_port);
}

LoopbackPort::~LoopbackPort()
{
    close(m_socket);
}

std::string LoopbackPort::Url(std::string_view name) const
{
    return Engine::Format("http://127.0.0.1:{0}{1}{2}", m_number, name.empty() ? "" : "/", name);
}

// Makes a real connection and drops it, so a listening server sees a client that leaves without a
// request.
bool LoopbackPort::AcceptsConnections() const
{
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const sockaddr_in address = LoopbackAddress(m_number);
    const bool accepted = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return accepted;
}

} // namespace Testing
