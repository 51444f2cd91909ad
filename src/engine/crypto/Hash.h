#pragma once

#include "engine/base/Bytes.h"

#include <array>
#include <cstdint>
#include <memory>

// Any thread may hash.
namespace Engine
{

using Md5Digest = std::array<std::byte, 16>;
using Sha256Digest = std::array<std::byte, 32>;

/// Hashes bytes that come in pieces.
template <class Digest>
class Hasher
{
public:
    Hasher();

    Hasher& Update(ByteView bytes);

    /// The digest of everything so far. The hasher then starts afresh.
    Digest Finish();

private:
    std::unique_ptr<void, void (*)(void*)> m_context;
};

extern template class Hasher<Md5Digest>;
extern template class Hasher<Sha256Digest>;

using Md5Hasher = Hasher<Md5Digest>;
using Sha256Hasher = Hasher<Sha256Digest>;

Md5Digest Md5(ByteView bytes);
Sha256Digest Sha256(ByteView bytes);

/// The CRC-32 of zip and PNG. To go on over more bytes, hand in the result so far.
std::uint32_t Crc32(ByteView bytes, std::uint32_t soFar = 0);

} // namespace Engine
