#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace Serve
{

/// A game server that knows one message: it answers the verify request. It works while `context` runs.
class GameServer
{
public:
    /// Listens on loopback; port 0 takes a free one. Throws Engine::Error.
    GameServer(asio::io_context& context, int port, bool isUnderReview);

    int Port() const { return m_acceptor.local_endpoint().port(); }

private:
    void Accept();

    asio::ip::tcp::acceptor m_acceptor;
    bool m_isUnderReview;
};

} // namespace Serve
