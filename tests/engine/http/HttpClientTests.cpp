/*
 * Drives HttpClient against local servers: nginx for real files, and a scripted server for replies
 * that break off, stall or never end. A request goes in through Start or the fixture's Fetch, and
 * its head, body pieces and end arrive at an Answer on another thread. Fetch waits for the end, so
 * its result can be read at once.
 */
#include "engine/base/Error.h"
#include "engine/http/Address.h"
#include "engine/http/HttpClient.h"
#include "support/Nginx.h"
#include "support/Noise.h"
#include "support/ScriptedServer.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>

#include <atomic>

using namespace Engine;
using namespace Testing;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace
{

// Gathers one transfer. The plain members are written by the client's thread, so a test may read
// them only after ended is true or the transfer is aborted.
struct Answer : HttpSink
{
    void OnHead(const HttpHead& received) override
    {
        head = received;
        ++heads;
    }

    void OnBody(ByteView piece) override
    {
        EXPECT_EQ(heads, 1);
        EXPECT_LE(piece.size(), HttpClient::MaxPieceSize);
        body += AsText(piece);
        // May throw, which is how a sink refuses the rest of a body.
        onPiece();
    }

    void OnEnd(const std::string& text) override
    {
        error = text;
        // Set last, so that whoever sees it also sees the finished error, body and head.
        ended = true;
    }

    std::function<void()> onPiece = [] {};
    HttpHead head;
    std::string body;
    std::string error;
    std::atomic<int> heads = 0;
    std::atomic<bool> ended = false;
};

class HttpClientTest : public testing::Test
{
protected:
    std::shared_ptr<Answer> Fetch(HttpRequest request, std::shared_ptr<Answer> answer = std::make_shared<Answer>())
    {
        client.Start(std::move(request), answer);
        EXPECT_TRUE(WaitUntil([&] { return answer->ended.load(); }));
        return answer;
    }

    TempFolder site;
    HttpClient client;
};

TEST_F(HttpClientTest, ParallelTransfersKeepTheirBytesApart)
{
    const Nginx nginx(site.Path());
    std::vector<std::pair<std::string, std::shared_ptr<Answer>>> files;
    // All transfers start before the first is waited for, so they can overlap. Sizes run from 0 to
    // 1,150,023 bytes, and the names need escaping because of the space, the # and the Chinese
    // characters.
    for (unsigned i = 0; i < 24; ++i)
    {
        const std::string name = "文件 #" + std::to_string(i);
        files.emplace_back(Noise(i * 50'001UL, i), std::make_shared<Answer>());
        site.Write(name, files.back().first);
        client.Start({.url = nginx.Url(EscapeAddressPath(name))}, files.back().second);
    }
    for (const auto& [content, answer] : files)
    {
        ASSERT_TRUE(WaitUntil([&] { return answer->ended.load(); }));
        EXPECT_EQ(answer->error, "");
        EXPECT_EQ(answer->head.contentLength, content.size());
        // Compared outside EXPECT_EQ, which would print up to a megabyte of noise on failure.
        EXPECT_TRUE(answer->body == content);
    }
}

TEST_F(HttpClientTest, RangeSurvivesARedirectAndOnlyTheLastHeadIsSeen)
{
    site.Write("a", "0123456789");
    const Nginx nginx(site.Path(), "location = /old { return 302 /a; }");
    const auto answer = Fetch({.url = nginx.Url("old"), .rangeStart = 7});
    EXPECT_EQ(answer->body, "789");
    EXPECT_EQ(answer->head.status, 206);
    const HttpRange range = answer->head.contentRange.value_or(HttpRange());
    EXPECT_THAT(range, testing::FieldsAre(7U, 9U, 10U));

    // Byte 10 is one past the end of ten bytes, so there is nothing to send.
    EXPECT_EQ(Fetch({.url = nginx.Url("a"), .rangeStart = 10})->head.status, 416);
}

TEST_F(HttpClientTest, PostsFormsAndKeepsConnectionsUnlessToldNotTo)
{
    const ScriptedServer server(ServerReply{});
    Fetch({.url = server.Url(), .form = HttpForm{{"z", "a&b=中 +"}, {"a", ""}}});
    Fetch({.url = server.Url(), .keepAlive = false});
    Fetch({.url = server.Url()});

    const std::vector<ServerCall> calls = server.Calls();
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_EQ(calls[0].Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(calls[0].body, "z=a%26b%3D%E4%B8%AD%20%2B&a=");
    EXPECT_EQ(calls[1].method, "GET");
    EXPECT_EQ(calls[1].Header("connection"), "close");
    // The second request still reuses connection 0 but asks for it to be closed afterwards, so the
    // third has to open connection 1.
    EXPECT_EQ(calls[1].connection, 0);
    EXPECT_EQ(calls[2].connection, 1);
}

TEST_F(HttpClientTest, BrokenAnswersEndWithAnError)
{
    const std::string secret = PathToAddress(site.Write("secret", "secret"));
    const ServerReply replies[] = {
        {.body = "abcdef", .fault = ServerFault::Cut, .faultAt = 3},
        {.body = "abcdef", .fault = ServerFault::Stall, .faultAt = 3},
        {.fault = ServerFault::Silent},
        {.status = 302, .headers = {"Location: " + secret}},
        {.status = 302, .headers = {"Location: /again"}},
    };
    for (const ServerReply& reply : replies)
    {
        const ScriptedServer server(reply);
        // Files are allowed here, and still a redirect from a server must not lead to one. The
        // short stall limit ends the replies that stop sending.
        const auto answer = Fetch({.url = server.Url(), .allowsFile = true, .stallLimit = 200ms});
        EXPECT_NE(answer->error, "") << &reply - replies;
        EXPECT_NE(answer->body, "secret");
    }
    const LoopbackPort closed;
    for (const std::string& url : {closed.Url(), secret, std::string(), std::string("http://a b")})
        EXPECT_NE(Fetch({.url = url})->error, "") << url;
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused)
{
    ASSERT_EQ(RunProgram({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-out",
                          site / "pem", "-keyout", site / "key"})
                  .status,
              0);
    const LoopbackPort secure;
    const std::string host = "127.0.0.1:" + std::to_string(secure.Number());
    const Nginx nginx(site.Path(), "listen " + host + " ssl; ssl_certificate " + site / "pem" +
                                       "; ssl_certificate_key " + site / "key" + ";");
    // The certificate lies in the served folder, so the address would work if the connection were
    // accepted. The wording ties the error to the refusal.
    EXPECT_THAT(Fetch({.url = "https://" + host + "/pem"})->error, HasSubstr("certificate"));
}

TEST_F(HttpClientTest, ASinkCanRefuseAnEndlessBody)
{
    const ScriptedServer server(ServerReply{.fault = ServerFault::Endless});
    const auto answer = std::make_shared<Answer>();
    int pieces = 0;
    answer->onPiece = [&]
    {
        if (++pieces == 3)
            throw Error("Enough.");
    };
    EXPECT_EQ(Fetch({.url = server.Url()}, answer)->error, "Enough.");
    EXPECT_EQ(pieces, 3);
    EXPECT_FALSE(answer->head.contentLength);
}

TEST_F(HttpClientTest, AbortWaitsForTheRunningCallAndIsTheLast)
{
    const ScriptedServer server(ServerReply{.fault = ServerFault::Endless});
    const auto answer = std::make_shared<Answer>();
    std::atomic<int> entered = 0;
    std::atomic<int> left = 0;
    answer->onPiece = [&]
    {
        ++entered;
        // The pause makes it likely that Abort arrives in the middle of a call.
        std::this_thread::sleep_for(20ms);
        ++left;
    };
    const HttpTransfer transfer = client.Start({.url = server.Url()}, answer);
    ASSERT_TRUE(WaitUntil([&] { return entered > 0; }));
    transfer.Abort();
    // Abort has returned, so no call is running and this count is final. The client has also let
    // go of the sink, leaving the test as its one owner.
    const int calls = left;
    EXPECT_EQ(answer.use_count(), 1);

    // A further transfer through the same client gives a late call of the first one time to show
    // itself.
    Fetch({.url = ""});
    EXPECT_EQ(entered, calls);
    EXPECT_FALSE(answer->ended);
}

TEST_F(HttpClientTest, FileAddressesAreReadWhenAllowed)
{
    const std::string content = Noise(600'000);
    const std::string address = PathToAddress(site.Write("50% 中?.dat", content));
    EXPECT_THAT(address, testing::EndsWith("/50%25%20%E4%B8%AD%3F.dat"));
    EXPECT_EQ(PathToAddress(address), address);

    const auto answer = Fetch({.url = address, .allowsFile = true});
    EXPECT_EQ(answer->error, "");
    EXPECT_EQ(answer->head.contentLength, content.size());
    EXPECT_TRUE(answer->body == content);
    // The error shows the decoded path rather than the escaped address.
    EXPECT_THAT(Fetch({.url = address + "x", .allowsFile = true})->error, HasSubstr("中?.datx"));
}

} // namespace
