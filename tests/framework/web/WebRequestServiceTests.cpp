/*
 * Sends web requests and gathers what the service reports through its success and failure events.
 * Each request carries a number as user data, and the handlers file the outcome under that number,
 * so answers may come in any order. Scripted servers play the other side, and one test reads from
 * a zip package through the same interface. Requests are answered during engine steps, so the
 * tests step until enough outcomes are in.
 */
#include "engine/http/Address.h"
#include "engine/io/Package.h"
#include "framework/web/WebRequestService.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Framework;
using namespace Testing;
using testing::HasSubstr;

namespace
{

class WebRequestTest : public EngineTest
{
protected:
    WebRequestTest() { AddServices(); }

    // Also called after a second Launch, so that web and the handlers belong to the newly launched
    // engine.
    void AddServices()
    {
        const Ref<EventService> events = Add<EventService>();
        web = Add<WebRequestService>();
        events->Subscribe(WebRequestSuccessEventArgs::EventId,
                          [this](const std::any&, const GameEventArgs& e)
                          {
                              const auto& success = dynamic_cast<const WebRequestSuccessEventArgs&>(e);
                              Note(success, "gave " + std::string(AsText(success.response)));
                          });
        events->Subscribe(WebRequestFailureEventArgs::EventId,
                          [this](const std::any&, const GameEventArgs& e)
                          {
                              const auto& failure = dynamic_cast<const WebRequestFailureEventArgs&>(e);
                              Note(failure, "failed: " + failure.errorMessage);
                          });
    }

    void Note(const auto& e, const std::string& outcome)
    {
        // Appends instead of assigning, so a request that is answered twice gives a text that
        // fails the comparison. The user data must be an int.
        outcomes[std::any_cast<int>(e.userData)] += e.url + " " + outcome;
    }

    [[nodiscard]] bool AwaitOutcomes(std::size_t count)
    {
        return StepUntil([&] { return outcomes.size() == count; });
    }

    Ref<WebRequestService> web;
    std::map<int, std::string> outcomes;
};

TEST_F(WebRequestTest, EachAnswerComesWithItsAddressAndUserData)
{
    const ScriptedServer server([](const ServerCall& call) { return ServerReply{.body = call.method + call.body}; });
    web->Get(server.Url("a?b=1"), 1);
    web->Post(server.Url("log"), {{"udid", "x"}, {"step", "2"}}, 2);
    ASSERT_TRUE(AwaitOutcomes(2));
    EXPECT_EQ(outcomes[1], server.Url("a?b=1") + " gave GET");
    // The server sends back the method and the body, which shows the fields joined as a form and
    // in their given order.
    EXPECT_EQ(outcomes[2], server.Url("log") + " gave POSTudid=x&step=2");
}

TEST_F(WebRequestTest, EverythingButAWholeGoodAnswerIsAFailure)
{
    const ScriptedServer missing(ServerReply{.status = 404, .body = "{}"});
    const ScriptedServer cut(ServerReply{.body = "{}", .fault = ServerFault::Cut, .faultAt = 1});
    const ScriptedServer endless(ServerReply{.fault = ServerFault::Endless});
    const LoopbackPort closed;
    // In order: an error status with a body, a body cut after one of its two bytes, a body without
    // end, a port where nobody listens, an empty address and a file that does not exist.
    const std::string urls[] = {missing.Url(), cut.Url(), endless.Url(), closed.Url(), "", PathToAddress(data / "no")};
    for (int i = 0; i < std::ssize(urls); ++i)
        web->Get(urls[i], i);
    // Even an address that can never work is not answered inside the call to Get.
    EXPECT_TRUE(outcomes.empty());

    ASSERT_TRUE(AwaitOutcomes(std::size(urls)));
    for (int i = 0; i < std::ssize(urls); ++i)
        EXPECT_THAT(outcomes[i], testing::StartsWith(urls[i] + " failed: "));
    EXPECT_THAT(outcomes[0], HasSubstr("404"));
}

TEST_F(WebRequestTest, ReadsAFileInsideAZipPackage)
{
    const TempFolder folder;
    folder.Write("content/Manifest.json", "{}");
    folder.Write("content/Resources/version.dat", "packaged");
    // The options create the named file, store without compression and leave out jar's own
    // manifest. The space in the package's name must survive being turned into an address.
    ASSERT_EQ(RunProgram({"jar", "-c0Mf", folder / "my game.zip", "-C", folder / "content", "."}).status, 0);
    Launch({.package = folder / "my game.zip", .dataFolder = data.Path()});
    AddServices();

    web->Get(PathToAddress(Package::Root() + "/Resources") + "/version.dat", 1);
    ASSERT_TRUE(AwaitOutcomes(1));
    EXPECT_THAT(outcomes[1], testing::EndsWith(" gave packaged"));
}

TEST_F(WebRequestTest, ShutdownDropsARequestThatHangs)
{
    const ScriptedServer server(ServerReply{.fault = ServerFault::Silent});
    // The count of owners tells whether the service still holds the user data of a request.
    const auto userData = std::make_shared<int>();
    web->Get(server.Url(), userData);
    // Waits until the server has the request, so that the shutdown meets one that is really under
    // way.
    ASSERT_TRUE(StepUntil([&] { return !server.Calls().empty(); }));
    ServiceRegistry::Shutdown(ShutdownType::None);
    web->Get(server.Url(), userData);
    // Only the test's own pointer is left: the hanging request was dropped, and the one made after
    // the shutdown was not kept.
    EXPECT_EQ(userData.use_count(), 1);
}

} // namespace
