/*
 * Checks the network layer against real sockets: the exact bytes it sends, and how it cuts a
 * received stream back into frames. Expected messages come from protoc or from the fixture's own
 * frame builder, so the code under test is not measured against itself. Most tests connect a peer,
 * push bytes through it and step the engine until the fixture's lists show the outcome.
 */
#include "NetworkTest.h"
#include "engine/io/FileSystem.h"
#include "shell/net/Messages.pb.h"
#include "shell/net/Parser.h"
#include "support/Paths.h"

#include <thread>

namespace Testing
{
namespace
{

using WireTest = NetworkTest;

// Has protoc turn the text form of a message into wire bytes, passing both through files in a
// temporary folder. The command goes through a shell, so protoc must be on the path.
std::string EncodeWithProtoc(const std::string& type, const std::string& text)
{
    const TempFolder folder;
    const std::string command =
        Engine::Format("protoc -I '{0}' --encode=Zulmar.Network.{1} Messages.proto <'{2}' >'{3}'",
                       SourcePath("src/shell/net"), type, folder.Write("in", text), folder / "out");
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::string(Engine::AsText(Engine::ReadFile(folder / "out")));
}

TEST_F(WireTest, SendsTheBytesThatTheServerExpects)
{
    const TcpPeer peer = Connect();
    MSG_PackageVersionRq request;
    NetworkComponent::SendPB3("GameMain", 41, request);
    request.set_packagename("包");
    request.set_version("1.0");
    network->SetRoleID(0x0102030405060708);
    NetworkComponent::SendPB3("GameMain", MessageID::MSG_PackageVersionRq, request);

    using namespace std::string_literals;
    const std::string body = EncodeWithProtoc("MSG_PackageVersionRq", R"(packageName: "包" version: "1.0")");
    // The literal is split because "\x03" followed directly by "1" would be read as one longer hex
    // escape.
    EXPECT_EQ(body, "\x0A\x03包\x12\x03"
                    "1.0");
    EXPECT_EQ(peer.Receive(22), Frame(41));
    // The length is 22 + 10 = 32, or 20 in hex, and the id 3000006 is 2DC6C6 in hex, lowest byte
    // first. The suffix s keeps the zero bytes in the string. The role id fills the target field
    // here, whereas the frame for id 41, sent before it was set, has zeros there.
    EXPECT_EQ(peer.Receive(32), "\xAB\x71\x20\0\0\0\xC6\xC6\x2D\0\x08\x07\x06\x05\x04\x03\x02\x01\0\0\0\0"s + body);
    EXPECT_TRUE(log.Has("[Network] Send Message ID : 4141"));
    EXPECT_TRUE(log.Has("[Network] Send Message ID : MSG_PackageVersionRq3000006"));
    EXPECT_EQ(Engine::AsText(NetworkComponent::PackPB3(-2, MSG_PackageVersionRs(), 5, 99)), Frame(-2, "", 5));
}

TEST_F(WireTest, ReadsAReplyWhateverItsMarkAndUserData)
{
    const TcpPeer peer = Connect();
    std::optional<MessageRecvData> heard;
    NetworkComponent::AddListener(MessageID::MSG_PackageVersionRs, [&](const MessageRecvData& each) { heard = each; });

    // The tag 10 in hex means field 2 as a varint, here with the value 5; the parser must pass
    // over it and still find the state.
    const std::string unknownField = "\x10\x05";
    std::string frame = Frame(3010006, unknownField + EncodeWithProtoc("MSG_PackageVersionRs", "state: 1"), ~1ULL);
    // Offset 0 is in the two-byte mark and offset 18 = 2 + 4 + 4 + 8 begins the last header field.
    // Neither change may stop the frame, and UesrData still reads as 0.
    frame[0] = frame[18] = 'x';
    peer.Send(frame);
    ASSERT_TRUE(StepUntil([&] { return heard.has_value(); }));

    EXPECT_EQ(heard->Client, Channel());
    EXPECT_EQ(heard->TargetID, ~1ULL);
    EXPECT_EQ(heard->UesrData, 0U);
    EXPECT_EQ(Parser<MSG_PackageVersionRs>::ParseFrom(heard->Data).state(), 1);
    EXPECT_EQ(Parser<MSG_PackageVersionRs>::ParseFrom({}).state(), 0);
    // This is the tag of field 1 with its value cut off.
    EXPECT_THROW(Parser<MSG_PackageVersionRs>::ParseFrom(Engine::AsBytes("\x08")), Engine::FormatError);
}

// The whole frame in front shows that the first piece was read before the second is sent.
TEST_F(WireTest, JoinsAFrameSplitAtAnyByte)
{
    const TcpPeer peer = Connect();
    const std::string frame = Frame(7, "split");
    // The frame has 27 bytes, so the cuts run from 1 to 26 and fall inside the header, between
    // header and body, and inside the body.
    for (std::size_t at = 1; at < frame.size(); ++at)
    {
        bodies.clear();
        peer.Send(Frame(7) + frame.substr(0, at));
        AwaitBodies(1);
        peer.Send(frame.substr(at));
        AwaitBodies(2);
        EXPECT_THAT(bodies, ElementsAre("", "split")) << at;
    }
}

TEST_F(WireTest, DeliversTheGreatestFramesAmongManySmallOnesInOrder)
{
    const TcpPeer peer = Connect();
    std::vector<std::string> sent;
    std::string stream;
    for (int i = 0; i < 3000; ++i)
    {
        // Bodies 1, 1001 and 2001 make frames of exactly 1,024,000 bytes with the header; one byte
        // more is refused, as the next test shows.
        sent.push_back(i % 1000 == 1 ? std::string(1'024'000 - 22, static_cast<char>(i)) : std::to_string(i));
        stream += Frame(7, sent.back());
    }
    // The stream is more than the socket buffers may hold, so sending on this thread could block
    // before the engine gets to read. The thread is declared last and so joins before the stream
    // and the peer go away.
    const std::jthread sender([&] { peer.Send(stream); });
    AwaitBodies(sent.size());
    EXPECT_TRUE(bodies == sent);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(WireTest, AnImpossibleLengthEndsTheConnectionAfterTheFramesBeforeIt)
{
    // 0 and 21 are shorter than the header alone, and the other two exceed the limit of 1,024,000.
    for (const std::size_t length : {0U, 21U, 1'024'001U, 0xFFFF'FFFFU})
    {
        bodies.clear();
        const TcpPeer peer = Connect();
        peer.Send(Frame(7, "sound") + Header(length, 7) + Frame(7, "lost"));
        AwaitStatuses(1);
        EXPECT_THAT(bodies, ElementsAre("sound")) << length;
        EXPECT_THAT(statuses, ElementsAre(2));
        EXPECT_FALSE(NetworkComponent::IsConnectOK("GameMain"));
    }
}

// One queue per channel, on purpose: a shared one sends a channel's packets on another, and its close drops them all.
// Far more than the sockets hold, so packets of both channels wait in the queues when one is closed.
TEST_F(WireTest, EachChannelKeepsItsOwnPacketsInOrder)
{
    const TcpPeer kept = Connect("Kept");
    const TcpPeer closed = Connect("Closed");
    std::string expected;
    for (char letter = 'a'; letter <= 'l'; ++letter)
    {
        const std::string frame = Frame(7, std::string(500'000, letter));
        expected += frame;
        const Engine::ByteView bytes = Engine::AsBytes(frame);
        Channel("Kept")->AddPacket({bytes.begin(), bytes.end()});
        // The closed channel gets only zero bytes, so a letter on its socket would betray a packet
        // of the other channel.
        Channel("Closed")->AddPacket(Engine::Bytes(500'000));
    }
    NetworkComponent::Close("Closed");

    EXPECT_TRUE(kept.Receive(expected.size()) == expected);
    // The close may cut the data short at some point, so only the content of what arrived is
    // checked, not its amount.
    EXPECT_EQ(closed.Receive(expected.size()).find_first_not_of('\0'), std::string::npos);
}

} // namespace
} // namespace Testing
