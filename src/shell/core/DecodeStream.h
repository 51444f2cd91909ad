#pragma once

#include "engine/io/Stream.h"

#include <array>

namespace Zulmar
{

/// A file whose bytes are XORed with a key of two characters, of which the low bytes count. It reads as plain.
class DecodeStream final : public Engine::FileStream
{
public:
    /// Zero, which changes nothing, until XorStreamSetup installs the key. Set it only while no stream is in use.
    static std::array<char16_t, 2> keys;

    /// The stream begins at `startPos`, and reading counts the key from there.
    DecodeStream(const std::string& path, Engine::OpenMode mode, std::uint64_t startPos = 0);

    std::size_t Read(std::span<std::byte> buffer) override;

    /// Counts the key from the start of the file.
    void Write(Engine::ByteView bytes) override;

private:
    std::uint64_t m_startPos;
};

} // namespace Zulmar
