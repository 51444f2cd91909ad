/*
 * Runs the network client against real local sockets and checks the statuses it raises, the
 * callback of a connection attempt and the bytes that pass. Results arrive later than the calls
 * that cause them, so tests step frames until the expected number of statuses, bodies or callback
 * marks is there, and then compare the whole list. A port that is not listening stands for a
 * refusing server.
 */
#include "NetworkTest.h"
#include "shell/net/Messages.pb.h"

#include <thread>

namespace Testing
{
namespace
{

/// A connect callback that writes down its calls: "+" for a success and "-" for a failure.
class Outcomes
{
public:
    // The callback shares the text instead of pointing to this object, so it may run after the
    // Outcomes is gone. The guard is there because calls can come from a thread other than the
    // test's.
    Callback Writer() const
    {
        return [calls = m_calls](bool status) { *calls = calls->Get() + (status ? "+" : "-"); };
    }
    std::string Text() const { return m_calls->Get(); }

private:
    std::shared_ptr<Guarded<std::string>> m_calls = std::make_shared<Guarded<std::string>>();
};

class ConnectionTest : public NetworkTest
{
protected:
    // Waits by length and then compares, so a wrong mark fails the comparison instead of the wait.
    // With an empty text it does not wait at all.
    void Await(const Outcomes& outcomes, const std::string& text)
    {
        EXPECT_TRUE(StepUntil([&] { return outcomes.Text().size() >= text.size(); }));
        EXPECT_EQ(outcomes.Text(), text);
    }
};

TEST_F(ConnectionTest, TheCallbackHearsEveryFailureAndOneSuccess)
{
    const TcpPort late;
    const Outcomes outcomes;
    // Nothing listens on the port yet, so the first attempt is refused with status 1 and the
    // reconnection with status 3. Once the port listens, a reconnection gives status 4.
    network->ConnectServer("127.0.0.1", late.Number(), "GameMain", outcomes.Writer());
    Await(outcomes, "-");
    Channel()->Reconnect();
    Await(outcomes, "--");
    late.Listen();
    Channel()->Reconnect();
    Await(outcomes, "--+");
    EXPECT_TRUE(NetworkComponent::IsConnectOK("GameMain"));

    // The callback was let go at the success, so a second success status is raised but adds no
    // mark.
    NetworkComponent::NotifyNetworkStauts(Channel(), EConnectStatus::ECS_RECON_SUCCESS);
    AwaitStatuses(4);
    EXPECT_THAT(statuses, ElementsAre(1, 3, 4, 4));
    EXPECT_FALSE(Channel()->OnConnectSuccess.Get());
    EXPECT_EQ(outcomes.Text(), "--+");
}

TEST_F(ConnectionTest, ANewConnectLeavesALiveConnectionAlone)
{
    const Outcomes first;
    const Outcomes later;
    network->ConnectServer("127.0.0.1", server.Number(), "GameMain", first.Writer());
    const TcpPeer peer = server.Accept();
    Await(first, "+");
    // Despite the logged line about closing the old client, the connection stays up. This attempt
    // and the reconnection below both fail as already connected, which makes two log lines, no new
    // status and no call to the later callback.
    network->ConnectServer("127.0.0.1", server.Number(), "GameMain", later.Writer());
    Channel()->Reconnect();
    Step(3);
    EXPECT_EQ(log.Count("Close Old TcpClient Frist!"), 1);
    EXPECT_EQ(log.Count("[Network] Connect:BeginConnect failed, Transport endpoint is already connected"), 2);
    EXPECT_THAT(statuses, ElementsAre(0));
    EXPECT_EQ(later.Text(), "");

    // The server still has the connection it had: both ends hear each other on it.
    NetworkComponent::SendPB3("GameMain", 7, MSG_PackageVersionRq());
    // A frame without a body is 22 bytes long.
    EXPECT_EQ(peer.Receive(22), Frame(7));
    peer.Send(Frame(7, "heard"));
    AwaitBodies(1);
    EXPECT_THAT(bodies, ElementsAre("heard"));
    EXPECT_TRUE(statuses == std::vector{0});
}

// One channel through every status, each brought about as it comes in play. Before each, the channel is given a
// fresh callback, so that a row shows whether that status calls it.
TEST_F(ConnectionTest, EachStatusHasItsLineAndOnlyAnAttemptsOutcomeReachesTheCallback)
{
    const TcpPort refusing;
    std::optional<TcpPeer> peer;
    // Reports a status directly to the component, for those that no socket event in this test
    // brings about.
    const auto raise = [](int status)
    { return [=](const Callback&) { NetworkComponent::NotifyNetworkStauts(Channel(), EConnectStatus{status}); }; };
    struct Case
    {
        int status;
        std::string line; ///< Empty for none.
        std::string calls;
        std::function<void(const Callback& callback)> cause;
    };
    // The order matters, as each row starts from the state the last one left: the peer must be
    // connected to be closed, the stream closed for the send to fail with 12, and the port
    // refusing for 1 and 3 before 4 can succeed.
    const Case cases[] = {
        {0, "[Network] 连接成功", "+",
         [&](const Callback& callback)
         {
             network->ConnectServer("127.0.0.1", server.Number(), "GameMain", callback);
             peer.emplace(server.Accept());
         }},
        {2, "[Network] 连接断开", "", [&](const Callback&) { peer->Close(); }},
        {12, "[Network] 连接断开", "",
         [](const Callback&) { NetworkComponent::SendPB3("GameMain", 7, MSG_PackageVersionRq()); }},
        {10, "[Network] 弱联网环境", "", raise(10)},
        {11, "[Network] 强联网环境", "", raise(11)},
        {5, "", "", raise(5)},
        {1, "[Network] 连接失败", "-",
         [&](const Callback&)
         {
             Channel()->m_Port = refusing.Number();
             Channel()->Connect();
         }},
        {3, "[Network] 重连失败", "-", [](const Callback&) { Channel()->Reconnect(); }},
        {4, "[Network] 重连成功", "+",
         [&](const Callback&)
         {
             Channel()->m_Port = server.Number();
             Channel()->Reconnect();
             peer.emplace(server.Accept());
         }},
    };
    // Picks out the log lines that end in a known status text. The break is needed because
    // statuses 2 and 12 share one text, which would otherwise be counted twice for a single line.
    const auto statusLines = [&]
    {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines())
            for (const Case& each : cases)
                if (!each.line.empty() && line.ends_with(each.line))
                {
                    lines.push_back(each.line);
                    break;
                }
        return lines;
    };

    for (const Case& each : cases)
    {
        const Outcomes outcomes;
        // In the row for status 0 the callback is handed to ConnectServer. The later rows reuse
        // the channel, so theirs is set on it directly.
        if (each.status != 0)
            Channel()->OnConnectSuccess = outcomes.Writer();
        statuses.clear();
        log.Clear();
        each.cause(outcomes.Writer());
        AwaitStatuses(1);
        Await(outcomes, each.calls);
        const auto line = each.line.empty() ? std::vector<std::string>{} : std::vector{each.line};
        // The line may come later than the status, so it gets its own wait. The exact comparison
        // below then also rejects a surplus line.
        EXPECT_TRUE(StepUntil([&] { return statusLines().size() >= line.size(); }));
        EXPECT_THAT(statuses, ElementsAre(each.status));
        EXPECT_EQ(statusLines(), line) << each.status;
    }
}

TEST_F(ConnectionTest, AClientThatMayNotReconnectClosesOnRefusal)
{
    const TcpPort refusing;
    // A client made directly, not through ConnectServer, does not allow reconnection, so a refused
    // attempt closes it.
    const auto client = std::make_shared<NetworkClient>("127.0.0.1", refusing.Number());
    client->ClientName = "Lone";
    client->Connect();
    EXPECT_TRUE(StepUntil([&] { return log.Has("[Network] client:Lone，关闭链接 ！！！"); }));

    client->Reconnect();
    Step();
    EXPECT_TRUE(log.Has("W [Network] 不能进行重连，allowReconnect = False"));
    // The refused call to Reconnect makes no attempt, so status 1 from the first connect is still
    // the only one.
    EXPECT_THAT(statuses, ElementsAre(1));
}

TEST_F(ConnectionTest, AUselessAddressIsOnlyLogged)
{
    const Outcomes outcomes;
    network->ConnectServer("", 1, "Empty", outcomes.Writer());
    network->ConnectServer("no such..host", 1, "Unknown", outcomes.Writer());
    // Cut down to 16 bits this would be the server's real port: 65536 + 5000 is 70536, which wraps
    // to 5000. The attempt has to fail instead of reaching the server that way.
    network->ConnectServer("127.0.0.1", 65536 + server.Number(), "Port", outcomes.Writer());
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("[Network] ip address can not be null!!"),
                                          testing::HasSubstr("[Network] invalid login server domain!!!"),
                                          testing::HasSubstr("[Network] Connect:BeginConnect failed, ")));
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ(outcomes.Text(), "");
}

TEST_F(ConnectionTest, AClosedOrResetStreamLeavesNothingBehindForTheNext)
{
    // Runs once for an orderly close and once for a reset. Both must give the same statuses: 2 for
    // the lost connection and 12 for the send that follows.
    for (const auto end : {&TcpPeer::Close, &TcpPeer::Reset})
    {
        bodies.clear();
        TcpPeer peer = Connect();
        // The second frame is cut after 24 bytes, two more than an empty frame has, so it stays
        // incomplete when the stream ends. In the next round those bytes must not be put in front
        // of the new stream.
        peer.Send(Frame(7, "whole") + Frame(7, "half").substr(0, 24));
        AwaitBodies(1);
        (peer.*end)();
        AwaitStatuses(1);
        NetworkComponent::SendPB3("GameMain", 7, MSG_PackageVersionRq());
        Step();
        EXPECT_THAT(statuses, ElementsAre(2, 12));
        EXPECT_THAT(bodies, ElementsAre("whole"));
    }
}

TEST_F(ConnectionTest, SendingResumesAfterAWriteThatCouldNotStart)
{
    Connect().Close();
    AwaitStatuses(1);
    // The stream is closed, so the write cannot start. That is reported as a failed attempt, with
    // status 1 here after a first connection and with 3 below after a reconnection.
    Channel()->AddPacket(Engine::ToBytes("dropped"));
    Channel()->Reconnect();
    server.Accept().Close();
    AwaitStatuses(4);
    Channel()->AddPacket(Engine::ToBytes("dropped"));
    Channel()->Reconnect();
    const TcpPeer peer = server.Accept();
    AwaitStatuses(6);

    Channel()->AddPacket(Engine::ToBytes("sent"));
    // The first bytes to arrive are the new packet's, so the dropped ones were not kept for the
    // new connection.
    EXPECT_EQ(peer.Receive(4), "sent");
    EXPECT_THAT(statuses, ElementsAre(2, 1, 4, 2, 3, 4));
}

TEST_F(ConnectionTest, WritingToAVanishedPeerClosesTheClient)
{
    TcpPeer peer = Connect();
    // The peer reads none of these eight million bytes before it closes, so the client has to
    // notice from its own side that the connection is gone.
    Channel()->AddPacket(Engine::Bytes(8'000'000));
    peer.Close();
    EXPECT_TRUE(StepUntil([] { return !NetworkComponent::IsConnectOK("GameMain"); }));
}

TEST_F(ConnectionTest, AChannelKeepsItsFirstAddressAndIsSilentWhileClosed)
{
    const TcpPeer first = Connect();
    // Queues a received frame without a frame of the loop in between. Close must discard it, so no
    // body is delivered by the Step below.
    NetworkComponent::Recv(Channel(), Engine::AsBytes(Frame(7, "queued")));
    NetworkComponent::Close("GameMain");
    NetworkComponent::SendPB3("GameMain", 7, MSG_PackageVersionRq());
    // An empty answer shows that the closed client sent nothing, and the list below that it raised
    // no status either.
    EXPECT_EQ(first.Receive(1), "");
    Step();
    EXPECT_TRUE(statuses.empty() && bodies.empty());

    const Outcomes outcomes;
    // The name is already known, so the address given here is ignored and the client connects to
    // the first server again.
    network->ConnectServer("192.0.2.1", 9, "GameMain", outcomes.Writer());
    Await(outcomes, "+");
    Step();
    EXPECT_THAT(statuses, ElementsAre(0));
    EXPECT_TRUE(log.Has("Close Old TcpClient Frist!"));
}

TEST_F(ConnectionTest, ClosingAnEmptyOrUnknownNameChangesNothing)
{
    const TcpPeer peer = Connect("");
    // A channel may have an empty name, but Close does nothing for that name: the queued frame is
    // still delivered and the connection stays.
    NetworkComponent::Recv(Channel(""), Engine::AsBytes(Frame(7, "kept")));
    NetworkComponent::Close("");
    NetworkComponent::Close("Unknown");
    Step();
    EXPECT_THAT(bodies, ElementsAre("kept"));
    EXPECT_TRUE(NetworkComponent::IsConnectOK(""));
    EXPECT_FALSE(log.Has("关闭链接"));
}

TEST_F(ConnectionTest, ThreadsMayConnectSendCloseAndDropAtOnce)
{
    const TcpPeer first = Connect();
    const int port = server.Number();
    // Declared before the threads that count it down. They are destroyed first, and a jthread
    // joins on destruction, so the counter outlives them even if an assertion leaves the test
    // early.
    std::atomic<int> running = 4;
    const auto repeat = [&](auto work)
    {
        return std::jthread(
            [&running, work]
            {
                // With at least 100 microseconds between rounds, 150 rounds last 15 milliseconds
                // or more, so the four workers overlap with each other and with the loop below.
                for (int i = 0; i < 150; ++i, std::this_thread::sleep_for(std::chrono::microseconds(100)))
                    work();
                --running;
            });
    };
    const auto send = [] { NetworkComponent::SendPB3("GameMain", 7, MSG_PackageVersionRq()); };
    const std::jthread threads[] = {repeat([] { Channel()->Reconnect(); }), repeat(send),
                                    repeat([] { NetworkComponent::Close("GameMain"); }),
                                    repeat([port] { std::make_shared<NetworkClient>("127.0.0.1", port)->Connect(); })};
    for (int i = 0; running > 0 && i < 40; ++i)
    {
        // The callback sends from inside the connect notification, so the client must not hold a
        // lock there that sending needs.
        network->ConnectServer("127.0.0.1", port, "GameMain", [=](bool) { send(); });
        network->ConnectServer("127.0.0.1", port, std::to_string(i), nullptr);
        // After a whole frame comes a header without its body. Whichever connection gets it is
        // left with a partial frame, which must not leak into the next one.
        server.Accept().Send(Frame(7, "early") + Header(50, 7));
        Step();
    }
    // The workers have to be done before the checks below, or one of them could close or reconnect
    // the channel meanwhile.
    ASSERT_TRUE(StepUntil([&] { return running == 0; }));

    // Whatever happened, the client is sound: it moves to another server and talks to it.
    const TcpPort other;
    other.Listen();
    // The client is closed first, because a connect on a live connection fails and would leave it
    // with the old server.
    NetworkComponent::Close("GameMain");
    Channel()->m_Port = other.Number();
    Channel()->Connect();
    const TcpPeer peer = other.Accept();
    peer.Send(Frame(7, "last"));
    EXPECT_TRUE(StepUntil([&] { return std::ranges::count(bodies, "last") == 1; }));
    // Frames from the rush may still be among the bodies, in unknown number. A body that is
    // neither text would mean that bytes of two streams were mixed.
    EXPECT_THAT(bodies, testing::Each(testing::AnyOf("early", "last")));
}

} // namespace
} // namespace Testing
