/*
 * Feeds whole frames straight to NetworkComponent::Recv for a client that was not connected, then
 * steps the engine and looks at what came of them. The records wait until a step dispatches them
 * to the listeners and then to DispatchPacketPostHandler; the tests read the result from the
 * fixture's lists and the log. They settle what repeated registrations, throwing listeners,
 * statuses raised during dispatch and a restart in mid-dispatch do to the records still waiting.
 */
#include "NetworkTest.h"
#include "engine/base/Error.h"

namespace Testing
{
namespace
{

class DispatchTest : public NetworkTest
{
protected:
    void Queue(int id, const std::string& body = "")
    {
        NetworkComponent::Recv(client, Engine::AsBytes(Frame(id, body)));
    }

    std::shared_ptr<NetworkClient> client = std::make_shared<NetworkClient>("127.0.0.1", 1);
};

TEST_F(DispatchTest, AListenerIsCalledAsOftenAsItWasAdded)
{
    struct Counter
    {
        void Hear(const MessageRecvData&) { ++count; }
        int count = 0;
    } counter;
    std::vector<int> posted;
    NetworkComponent::DispatchPacketPostHandler = [&](MessageID id) { posted.push_back(static_cast<int>(id)); };

    NetworkComponent::AddListener(8, {&counter, &Counter::Hear});
    NetworkComponent::AddListener(8, {&counter, &Counter::Hear});
    // Each pass removes one registration at its end, so two equal ones are heard 2, then 1, then 0
    // times. The third removal finds none left and must still log no error.
    for (const int expected : {2, 1, 0})
    {
        Queue(8);
        Step();
        EXPECT_EQ(std::exchange(counter.count, 0), expected);
        NetworkComponent::RemoveListener(8, {&counter, &Counter::Hear});
    }
    // The post handler also ran in the pass without a listener.
    EXPECT_THAT(posted, ElementsAre(8, 8, 8));
    EXPECT_EQ(log.Count("Receive Message ID : 8"), 3);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(DispatchTest, ErrorsAreReportedAndEachRecordIsDispatchedOnce)
{
    NetworkComponent::AddListener(8, [](const MessageRecvData&) { throw Engine::Error("listener"); });
    NetworkComponent::AddListener(8, [](const MessageRecvData&) { ADD_FAILURE() << "follows the failed one"; });
    NetworkComponent::DispatchPacketPostHandler = [](MessageID) { throw Engine::Error("hook"); };
    Queue(8);
    Queue(7, "next");
    Step();
    EXPECT_THAT(bodies, ElementsAre("next"));
    // A second step would add to the errors below if a failed record were kept and dispatched
    // again.
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre(testing::EndsWith("id:8:listener"), testing::EndsWith("id:8:hook"),
                                          testing::EndsWith("id:7:hook")));
}

TEST_F(DispatchTest, AStatusRaisedByAListenerIsNeverLost)
{
    client->m_bNotify = true;
    NetworkComponent::AddListener(8,
                                  [&](const MessageRecvData& record)
                                  {
                                      if (!record.Data.empty())
                                          network->ClearData();
                                      NetworkComponent::NotifyNetworkStauts(client,
                                                                            EConnectStatus::ECS_WEAKLY_CONNECTED);
                                  });
    Queue(8);
    Step();
    EXPECT_THAT(statuses, ElementsAre(10));

    // Only a record with a body makes the listener clear the waiting data, so the packet for id 7
    // is dropped, while the status raised just after the clearing must still arrive.
    Queue(8, "clear");
    Queue(7, "dropped");
    Step(2);
    EXPECT_THAT(statuses, ElementsAre(10, 10));
    EXPECT_TRUE(bodies.empty());
    EXPECT_EQ(log.Count("[Network] 弱联网环境"), 2);
}

TEST_F(DispatchTest, NothingOutlivesARestart)
{
    const TcpPeer peer = Connect();
    NetworkComponent::AddListener(8, [](const MessageRecvData&)
                                  { Framework::ServiceRegistry::Shutdown(Framework::ShutdownType::Restart); });
    Queue(8);
    Queue(7, "after the shutdown");
    // Calling Execute directly lets the listener shut the services down while this very dispatch
    // is under way; the record for id 7 is still waiting then.
    network->Execute();
    NetworkComponent::DispatchPacketPostHandler = [](MessageID) { ADD_FAILURE() << "the old hook"; };
    Queue(9);
    Step();
    EXPECT_EQ(peer.Receive(1), "");

    Zulmar::GameEntry::ShowAllLog = true;
    network = Add<NetworkComponent>();
    // The fixture's listener for id 7 was added before the shutdown, so the new component must not
    // call it.
    Queue(7, "for the old listener");
    Step();
    EXPECT_TRUE(bodies.empty());
    EXPECT_FALSE(log.Has("Receive Message ID : 9"));
    EXPECT_FALSE(Channel());
    EXPECT_TRUE(log.Has("Can't Find Network Channel Named:GameMain"));
}

} // namespace
} // namespace Testing
