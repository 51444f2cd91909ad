#pragma once

#include "engine/io/Stream.h"

// Zstandard frames. Any thread may call these.
namespace Engine
{

Bytes Compress(ByteView bytes);

/// Unpacks the rest of `from` into `to`, in a few megabytes of memory. False for what is no whole frame, and for
/// one that holds more than `mostLength` bytes, beyond which nothing is written. Throws the streams' errors.
[[nodiscard]] bool Decompress(Stream& from, Stream& to, std::uint64_t mostLength);

} // namespace Engine
