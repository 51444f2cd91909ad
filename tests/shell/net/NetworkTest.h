/*
 * Builds frames byte by byte, independently of the code under test, and gives the network tests a
 * fixture with a component, a local server and listeners that write down what they hear. A test
 * usually calls Connect, sends through the returned peer, and then waits with AwaitBodies or
 * AwaitStatuses, which step the engine until the shared lists are long enough.
 */
#pragma once

#include "shell/core/GameEntry.h"
#include "shell/net/NetworkComponent.h"
#include "support/EngineTest.h"
#include "support/TcpPeer.h"

#include <gmock/gmock.h>

namespace Testing
{

using namespace Zulmar::Network;
using testing::ElementsAre;

// Takes the lowest byte first: 22 in 4 bytes gives 16 00 00 00 in hex. A negative id wraps on
// conversion to unsigned, so -2 gives FE FF FF FF.
inline std::string LittleEndian(std::uint64_t value, int width)
{
    std::string bytes;
    for (; width > 0; --width, value /= 256)
        bytes += static_cast<char>(value % 256);
    return bytes;
}

// The parts take 2 + 4 + 4 + 8 + 4 = 22 bytes, the size that Frame adds to the body.
inline std::string Header(std::size_t length, int id, std::uint64_t target = 0)
{
    return "\xAB\x71" + LittleEndian(length, 4) + LittleEndian(id, 4) + LittleEndian(target, 8) + LittleEndian(0, 4);
}

// The length field counts the header too: a body of "split" gives 22 + 5 = 27.
inline std::string Frame(int id, const std::string& body = "", std::uint64_t target = 0)
{
    return Header(22 + body.size(), id, target) + body;
}

/// A component, a listening port, and a record of what the listeners for id 7 and for statuses have heard.
class NetworkTest : public EngineTest
{
protected:
    NetworkTest()
    {
        Zulmar::GameEntry::ShowAllLog = true;
        server.Listen();
        NetworkComponent::AddListener(7, [this](const MessageRecvData& record)
                                      { bodies.emplace_back(Engine::AsText(record.Data)); });
        NetworkComponent::AddListener(StatusMessageID,
                                      [this](const MessageRecvData& record)
                                      {
                                          statuses.push_back(static_cast<int>(record.Data.at(0)));
                                          // Only the lowest byte was stored, so this checks that
                                          // the other three are zero.
                                          EXPECT_EQ(Engine::AsText(record.Data), LittleEndian(statuses.back(), 4));
                                      });
    }

    /// Connects a channel to `server` and forgets the status of that.
    TcpPeer Connect(const std::string& name = "GameMain")
    {
        // An older status left in the list would end the wait below before the new connection has
        // reported.
        statuses.clear();
        network->ConnectServer("127.0.0.1", server.Number(), name, nullptr);
        TcpPeer peer = server.Accept();
        AwaitStatuses(1);
        statuses.clear();
        return peer;
    }

    void AwaitStatuses(std::size_t count)
    {
        EXPECT_TRUE(StepUntil([&] { return statuses.size() >= count; }));
    }

    void AwaitBodies(std::size_t count)
    {
        EXPECT_TRUE(StepUntil([&] { return bodies.size() >= count; }));
    }

    static std::shared_ptr<NetworkClient> Channel(const std::string& name = "GameMain")
    {
        return NetworkComponent::GetNetworkChannelByName(name);
    }

    Engine::Ref<NetworkComponent> network = Add<NetworkComponent>();
    TcpPort server;
    std::vector<std::string> bodies;
    std::vector<int> statuses;
};

} // namespace Testing
