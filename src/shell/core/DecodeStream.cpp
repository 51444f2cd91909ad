/*
 * Reads and writes a file through a repeating two-byte XOR key. Read decodes the caller's buffer
 * in place, piece by piece, while Write encodes a copy before passing it on. Both take the shared
 * static key at the time of the call, so it must be set before the first use.
 */
#include "shell/core/DecodeStream.h"

#include "engine/base/RestartHook.h"
#include "engine/crypto/Xor.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

namespace
{

const RestartHook s_forgetStreamKey([] { DecodeStream::keys = {}; });

std::array<std::byte, 2> StreamKeyBytes()
{
    return {static_cast<std::byte>(DecodeStream::keys[0]), static_cast<std::byte>(DecodeStream::keys[1])};
}

} // namespace

std::array<char16_t, 2> DecodeStream::keys = {};

DecodeStream::DecodeStream(const std::string& path, OpenMode mode, std::uint64_t startPos)
    : FileStream(path, mode), m_startPos(startPos)
{
    position = startPos;
}

std::size_t DecodeStream::Read(std::span<std::byte> buffer)
{
    // Each piece is decoded while it is still in the processor's cache.
    constexpr std::size_t PieceSize = 131'072;

    std::size_t done = 0;
    while (done < buffer.size())
    {
        const std::span<std::byte> piece = buffer.subspan(done, std::min(PieceSize, buffer.size() - done));
        // Taken before the read moves the position. With a start of 100 and a position of 103, the
        // key is counted from 3.
        const std::uint64_t keyPosition = position - m_startPos;
        const std::size_t count = FileStream::Read(piece);
        XorWithKey(piece.first(count), StreamKeyBytes(), keyPosition);
        done += count;
        // A short piece means the file has no more to give; done then holds less than the buffer's
        // size.
        if (count < piece.size())
            break;
    }
    return done;
}

void DecodeStream::Write(ByteView bytes)
{
    // The caller's bytes are a read-only view, so the XOR works on a copy.
    Bytes encoded(bytes.begin(), bytes.end());
    XorWithKey(encoded, StreamKeyBytes(), position);
    FileStream::Write(encoded);
}

} // namespace Zulmar
