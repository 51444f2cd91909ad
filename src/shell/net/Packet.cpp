#include "shell/net/Packet.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"

#include <bit>
#include <cstring>

namespace Zulmar::Network
{
namespace
{

constexpr std::size_t LengthOffset = 2;
constexpr std::size_t MessageIdOffset = 6;
constexpr std::size_t TargetIdOffset = 10;

template <class T>
T ReadHeaderField(Engine::ByteView header, std::size_t offset)
{
    static_assert(std::endian::native == std::endian::little);
    T value;
    std::memcpy(&value, header.data() + offset, sizeof value);
    return value;
}

} // namespace

void AppendLittleEndian(Engine::Bytes& bytes, std::uint64_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::byte>(value >> (8 * i)));
}

std::uint32_t ReadFrameLength(Engine::ByteView header)
{
    return ReadHeaderField<std::uint32_t>(header, LengthOffset);
}

MessageRecvData ReadFrame(std::shared_ptr<NetworkClient> client, Engine::ByteView frame)
{
    if (frame.size() < HeadLength)
        throw Engine::FormatError(Engine::Format("A frame of {0} bytes has no whole header.", frame.size()));
    const Engine::ByteView body = frame.subspan(HeadLength);
    return {.Client = std::move(client),
            .MsgID = ReadHeaderField<std::int32_t>(frame, MessageIdOffset),
            .TargetID = ReadHeaderField<std::uint64_t>(frame, TargetIdOffset),
            .Data = {body.begin(), body.end()}};
}

} // namespace Zulmar::Network
