#include "shell/net/FrameCutter.h"
#include "shell/net/Messages.pb.h"
#include "shell/net/Parser.h"
#include "shell/net/ReceivedList.h"

#include <algorithm>
#include <cstdlib>

using namespace Zulmar::Network;

namespace
{

struct Outcome
{
    Engine::Bytes frames;
    bool isSound = true;

    bool operator==(const Outcome&) const = default;
};

Outcome CutInReadsOf(std::size_t readLength, Engine::ByteView stream)
{
    static FrameCutter cutter;
    cutter.Reset();
    Outcome outcome;
    while (!stream.empty() && outcome.isSound)
    {
        const std::size_t count = std::min({readLength, stream.size(), cutter.FreeSpace().size()});
        std::ranges::copy(stream.first(count), cutter.FreeSpace().begin());
        stream = stream.subspan(count);
        outcome.isSound = cutter.MakeRealPacket(count, outcome.frames);
    }
    return outcome;
}

void ParseAsReply(const MessageRecvData& record)
{
    try
    {
        Parser<MSG_PackageVersionRs>::ParseFrom(record.Data);
    }
    catch (const Engine::FormatError&)
    {
        return; // The right answer to a bad body.
    }
}

} // namespace

// The first byte is the length of a read and the rest is the stream. How it is split must make no difference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Engine::ByteView stream = std::as_bytes(std::span(data, size)).subspan(1);
    const Outcome outcome = CutInReadsOf(data[0] + 1, stream);
    if (outcome != CutInReadsOf(size, stream))
        std::abort();

    ReceivedList::Shared().Append(nullptr, outcome.frames);
    ReceivedList::Shared().Drain(ParseAsReply);
    return 0;
}
