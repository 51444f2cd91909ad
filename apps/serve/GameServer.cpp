/*
 * Listens on a loopback TCP port and answers package version requests with one fixed state, using
 * a coroutine for each connection. The constructor opens the acceptor and queues the first accept;
 * the accept handler spawns Converse for the new socket and queues the next accept. Converse cuts
 * the byte stream into frames, hands version requests to AnswerVerifyRequest and writes its bytes
 * back before it reads on. All of this runs inside the io_context's run, and the accept handler
 * holds `this`, so the server must outlive that run.
 */
#include "GameServer.h"

#include "engine/base/Log.h"
#include "shell/net/Messages.pb.h"
#include "shell/net/NetworkComponent.h"
#include "shell/net/Packet.h"
#include "shell/net/Parser.h"

#include <asio/co_spawn.hpp>
#include <asio/detached.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

namespace Serve
{

using namespace Zulmar::Network;
using asio::ip::tcp;

namespace
{

Engine::Bytes AnswerVerifyRequest(const MessageRecvData& record, bool isUnderReview)
{
    const auto request = Parser<MSG_PackageVersionRq>::ParseFrom(record.Data);
    MSG_PackageVersionRs reply;
    reply.set_state(isUnderReview ? 1 : 0);
    Engine::Log::Info(
        Engine::Format("Verify {0} {1}: state {2}", request.packagename(), request.version(), reply.state()));
    return NetworkComponent::PackPB3(static_cast<int>(MessageID::MSG_PackageVersionRs), reply, record.TargetID, 0);
}

// Any error, the end of the stream among them, ends this connection alone.
asio::awaitable<void> Converse(tcp::socket socket, bool isUnderReview)
{
    for (;;)
    {
        // The head comes first because it tells the length of the whole frame, head included. The
        // buffer then grows to that length, and the second read fills just the part behind the
        // head.
        Engine::Bytes frame(HeadLength);
        co_await asio::async_read(socket, asio::buffer(frame), asio::use_awaitable);
        const std::size_t length = ReadFrameLength(frame);
        if (!IsFrameLength(length))
            co_return;
        frame.resize(length);
        co_await asio::async_read(socket, asio::buffer(frame) + HeadLength, asio::use_awaitable);

        MessageRecvData record;
        ReadFrame(frame, record);
        // Other messages get no answer, and the connection stays open for the next frame.
        if (MessageID{record.MsgID} != MessageID::MSG_PackageVersionRq)
            continue;
        const Engine::Bytes reply = AnswerVerifyRequest(record, isUnderReview);
        co_await asio::async_write(socket, asio::buffer(reply), asio::use_awaitable);
    }
}

} // namespace

GameServer::GameServer(asio::io_context& context, int port, bool isUnderReview)
    : m_acceptor(context), m_isUnderReview(isUnderReview)
{
    try
    {
        // Building the acceptor with an endpoint also binds and listens, so a taken port fails
        // here and not at the first accept. The cast needs a port from 0 to 65535.
        m_acceptor = {context, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}};
    }
    catch (const std::system_error&)
    {
        throw Engine::Error(Engine::Format("Cannot listen for the game on port {0}.", port));
    }
    Accept();
}

void GameServer::Accept()
{
    m_acceptor.async_accept(
        [this](std::error_code error, tcp::socket socket)
        {
            // The coroutine owns the socket, so its end closes the connection. A failed read or
            // write throws inside it, and `detached` discards that exception.
            if (!error)
                asio::co_spawn(m_acceptor.get_executor(), Converse(std::move(socket), m_isUnderReview), asio::detached);
            Accept();
        });
}

} // namespace Serve
