#pragma once

#include "engine/base/Bytes.h"

#include <memory>

namespace Zulmar::Network
{

/// Cuts whole frames out of a byte stream. The stream is read straight into its buffer, which is allocated once.
class FrameCutter
{
public:
    static constexpr std::size_t MaxReadLength = 512'000;

    FrameCutter();

    /// Where the next read goes. Never empty, and never more than fits.
    std::span<std::byte> FreeSpace();

    /// Takes the `count` bytes that were read into FreeSpace, and appends the frames that are now whole to `frames`.
    /// False at a length that no frame can have: the stream is lost from there on.
    [[nodiscard]] bool MakeRealPacket(std::size_t count, Engine::Bytes& frames);

    /// Forgets the waiting bytes, for a new stream.
    void Reset() { m_DataLen = 0; }

private:
    std::unique_ptr<std::byte[]> m_DataBuffer;
    std::size_t m_DataLen = 0;
};

} // namespace Zulmar::Network
