#include "shell/net/FrameCutter.h"

#include "shell/net/Packet.h"

#include <algorithm>
#include <cstring>

namespace Zulmar::Network
{

FrameCutter::FrameCutter() : m_buffer(std::make_unique_for_overwrite<std::byte[]>(MaxFrameLength)) {}

std::span<std::byte> FrameCutter::FreeSpace()
{
    return {m_buffer.get() + m_waiting, std::min(MaxReadLength, MaxFrameLength - m_waiting)};
}

bool FrameCutter::Cut(std::size_t count, const std::function<void(Engine::ByteView)>& onFrame)
{
    Engine::ByteView rest(m_buffer.get(), m_waiting + count);
    Reset();
    while (rest.size() >= HeadLength)
    {
        const std::size_t length = ReadFrameLength(rest);
        if (length < HeadLength || length > MaxFrameLength)
            return false;
        if (rest.size() < length)
            break;
        onFrame(rest.first(length));
        rest = rest.subspan(length);
    }
    if (rest.data() != m_buffer.get())
        std::memmove(m_buffer.get(), rest.data(), rest.size());
    m_waiting = rest.size();
    return true;
}

} // namespace Zulmar::Network
