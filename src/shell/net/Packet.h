#pragma once

#include "shell/net/MessageRecvData.h"

// A packet is a header and a protobuf body. The header's fields are little-endian:
//
//     mark (2 bytes)   total length (4)   message id (4)   target id (8)   user data (4)
namespace Zulmar::Network
{

constexpr std::uint16_t PacketMark = 0x71AB; ///< Written, but not tested on arrival.
constexpr std::size_t HeadLength = 22;
constexpr std::size_t MaxFrameLength = 1'024'000;

constexpr bool IsFrameLength(std::size_t length)
{
    return length >= HeadLength && length <= MaxFrameLength;
}

/// The total length that a header declares. `header` has at least HeadLength bytes.
std::uint32_t ReadFrameLength(Engine::ByteView header);

/// Sets the ids and the body of `record` from one whole frame.
void ReadFrame(Engine::ByteView frame, MessageRecvData& record);

/// Appends the lowest `width` bytes of `value`, least significant first.
void AppendLittleEndian(Engine::Bytes& bytes, std::uint64_t value, std::size_t width);

void AppendHeader(Engine::Bytes& bytes, int messageId, std::uint64_t targetId, std::size_t bodyLength);

} // namespace Zulmar::Network
