#include "engine/crypto/Xor.h"

#include <array>

namespace Engine
{

// The loader picks the version for the processor at hand. Clang would want the mark on every declaration.
#if defined(__x86_64__) && !defined(__clang__)
[[gnu::target_clones("avx2", "default")]]
#endif
void XorWithKey(std::span<std::byte> bytes, ByteView key, std::uint64_t position)
{
    // Blocks of a fixed size become vector instructions.
    constexpr std::size_t BlockSize = 32;

    std::array<std::byte, BlockSize> pattern{};
    for (std::size_t i = 0; i < BlockSize; ++i)
        pattern[i] = key[(position + i) % key.size()];

    std::byte* block = bytes.data();
    for (std::size_t blocks = bytes.size() / BlockSize; blocks > 0; --blocks, block += BlockSize)
#pragma GCC unroll 32
        for (std::size_t i = 0; i < BlockSize; ++i)
            block[i] ^= pattern[i];
    for (std::size_t i = 0; i < bytes.size() % BlockSize; ++i)
        block[i] ^= pattern[i];
}

} // namespace Engine
