/*
 * Converts between header fields and bytes. AppendHeader writes the fields in sequence while the
 * readers use fixed offsets, so a change to the layout must be made in both and in HeadLength. The
 * readers check no sizes: the caller must supply a whole header, and for ReadFrame a whole frame.
 */
#include "shell/net/Packet.h"

#include <bit>
#include <cstring>

namespace Zulmar::Network
{
namespace
{

// Each offset is the sum of the widths before it: 2, then 2 + 4 = 6, then 6 + 4 = 10. The target
// id ends at 18, and the 4 bytes of user data up to 22 are not read.
constexpr std::size_t LengthOffset = 2;
constexpr std::size_t MessageIdOffset = 6;
constexpr std::size_t TargetIdOffset = 10;

template <class T>
T ReadHeaderField(Engine::ByteView header, std::size_t offset)
{
    // The bytes are copied without swapping, which is right only on a little-endian machine.
    // memcpy is needed because these offsets are not aligned for their types.
    static_assert(std::endian::native == std::endian::little);
    T value;
    std::memcpy(&value, header.data() + offset, sizeof value);
    return value;
}

} // namespace

std::uint32_t ReadFrameLength(Engine::ByteView header)
{
    return ReadHeaderField<std::uint32_t>(header, LengthOffset);
}

void ReadFrame(Engine::ByteView frame, MessageRecvData& record)
{
    record.MsgID = ReadHeaderField<std::int32_t>(frame, MessageIdOffset);
    record.TargetID = ReadHeaderField<std::uint64_t>(frame, TargetIdOffset);
    // Replaces what a reused record held before. A frame of exactly HeadLength bytes gives an
    // empty body.
    record.Data.assign(frame.begin() + HeadLength, frame.end());
}

void AppendLittleEndian(Engine::Bytes& bytes, std::uint64_t value, std::size_t width)
{
    // With width 2, 0x1234 becomes the bytes 0x34, 0x12.
    for (std::size_t i = 0; i < width; ++i)
        bytes.push_back(static_cast<std::byte>(value >> (8 * i)));
}

void AppendHeader(Engine::Bytes& bytes, int messageId, std::uint64_t targetId, std::size_t bodyLength)
{
    AppendLittleEndian(bytes, PacketMark, 2);
    // The declared length includes the header: a body of 10 bytes is announced as 32.
    AppendLittleEndian(bytes, HeadLength + bodyLength, 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(messageId), 4);
    AppendLittleEndian(bytes, targetId, 8);
    AppendLittleEndian(bytes, 0, 4);
}

} // namespace Zulmar::Network
