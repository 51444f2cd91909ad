/*
 * Collects stream bytes in one fixed buffer and cuts them by the length that each frame's head
 * gives. The bytes of an unfinished frame move to the front and wait for the next read.
 */
#include "shell/net/FrameCutter.h"

#include "shell/net/Packet.h"

#include <algorithm>
#include <cstring>

namespace Zulmar::Network
{

FrameCutter::FrameCutter() : m_DataBuffer(std::make_unique_for_overwrite<std::byte[]>(MaxFrameLength)) {}

std::span<std::byte> FrameCutter::FreeSpace()
{
    return {m_DataBuffer.get() + m_DataLen, std::min(MaxReadLength, MaxFrameLength - m_DataLen)};
}

bool FrameCutter::MakeRealPacket(std::size_t count, Engine::Bytes& frames)
{
    Engine::ByteView rest(m_DataBuffer.get(), m_DataLen + count);
    bool isSound = true;
    while (rest.size() >= HeadLength)
    {
        const std::size_t length = ReadFrameLength(rest);
        isSound = IsFrameLength(length);
        if (!isSound || rest.size() < length)
            break;
        rest = rest.subspan(length);
    }

    // If 130 bytes hold frames of 40 and 60 and the start of a third, 100 are appended and 30
    // stay. After an impossible length none stay.
    m_DataLen = isSound ? rest.size() : 0;
    if (const std::byte* const start = m_DataBuffer.get(); rest.data() != start)
    {
        frames.insert(frames.end(), start, rest.data());
        std::memmove(m_DataBuffer.get(), rest.data(), m_DataLen);
    }
    return isSound;
}

} // namespace Zulmar::Network
