// A million frames from a loopback socket to a listener on the main thread, against a bare Asio loop.

#include "Compare.h"
#include "engine/base/Log.h"
#include "engine/host/Application.h"
#include "shell/net/NetworkComponent.h"
#include "shell/net/Packet.h"
#include "support/TcpPeer.h"
#include "support/TempFolder.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>

using namespace Zulmar::Network;

namespace
{

constexpr int FrameCount = 1'000'000;
constexpr int BodyLength = 64;
// The sender and the listener must use the same number.
constexpr int Id = 7;

Engine::Bytes MakeStream()
{
    Engine::Bytes stream;
    for (int i = 0; i < FrameCount; ++i)
    {
        NetworkComponent::MakePacketHeader(stream, Id, i, BodyLength);
        // Adds the body behind the header. Its bytes all hold the low byte of the frame's number,
        // so frame 300 is filled with 44.
        stream.resize(stream.size() + BodyLength, static_cast<std::byte>(i));
    }
    return stream;
}

// Connects, then calls Execute() until the listener has counted all the frames, with a sleep of 50
// microseconds between calls. Connecting and disposing are inside the measured time.
void ReceiveOnAChannel(NetworkComponent& network, int port)
{
    int count = 0;
    const NetworkComponent::Listener listener = [&](const MessageRecvData& record)
    {
        benchmark::DoNotOptimize(record.Data.data());
        ++count;
    };
    NetworkComponent::AddListener(Id, listener);
    network.ConnectServer("127.0.0.1", port, NetworkComponent::GameClientName, nullptr);
    for (; count < FrameCount; std::this_thread::sleep_for(std::chrono::microseconds(50)))
        network.Execute();
    // The listener refers to `count` on this stack, so it must be removed before the function
    // returns.
    NetworkComponent::RemoveListener(Id, listener);
    network.Dispose();
}

// The baseline: one blocking socket and one buffer. `waiting` counts the bytes at the front of the
// buffer that have not been cut yet, and new bytes are read in behind them.
void ReceiveBare(int port)
{
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
    Engine::Bytes buffer(MaxFrameLength);
    std::size_t waiting = 0;
    for (int count = 0; count < FrameCount;)
    {
        waiting += socket.read_some(asio::buffer(asio::buffer(buffer) + waiting, FrameCutter::MaxReadLength));
        const std::byte* frame = buffer.data();
        // Walks over the complete frames. With frames of 100 bytes and 250 bytes waiting, it cuts
        // two and leaves 50. The break skips the loop's step, so `frame` still points to the start
        // of the incomplete one.
        for (std::uint32_t length; waiting >= HeadLength; frame += length, waiting -= length, ++count)
        {
            // The length lies two bytes into the head and counts the whole frame, head included.
            // It is copied out because that address need not be aligned for a 32-bit number.
            std::memcpy(&length, frame + 2, sizeof length);
            if (waiting < length)
                break;
            const Engine::Bytes body(frame + HeadLength, frame + length);
            benchmark::DoNotOptimize(body.data());
        }
        // Moves the incomplete frame to the front, where the next read continues it. The two areas
        // may overlap, which rules out memcpy.
        std::memmove(buffer.data(), frame, waiting);
    }
}

} // namespace

int main()
{
    // Keeps the cost of logging out of the measured times.
    Engine::Log::SetEnabled(false);
    const Testing::TempFolder data;
    const Engine::Application app({.dataFolder = data.Path()});
    const auto network = Engine::SceneObject::Create("Network")->AddComponent<NetworkComponent>();

    const Engine::Bytes stream = MakeStream();
    const Testing::TcpPort server;
    // Listens before any round starts, so that a receiver can connect even if the sender's thread
    // has not reached Accept() yet.
    server.Listen();
    const auto served = [&](const std::function<void()>& receive)
    {
        // The sender waits in Accept() until the receiver connects. Its thread is joined when this
        // scope ends, after the clock has stopped, so the join is not counted.
        const std::jthread sender([&] { server.Accept().Send(Engine::AsText(stream)); });
        return Bench::Seconds(receive);
    };

    const auto ours = [&] { return served([&] { ReceiveOnAChannel(*network, server.Number()); }); };
    const auto bare = [&] { return served([&] { ReceiveBare(server.Number()); }); };
    Bench::ReportRatio("packets", Bench::Compare({"1,000,000 frames to a listener on the main thread", ours},
                                                 {"a bare Asio loop that cuts them and copies each body", bare}, 9));
}
