#pragma once

#include "engine/base/Bytes.h"

#include <cstdint>

namespace Engine
{

/// XORs `bytes` with `key`, repeated, whose length must divide 32. `bytes` is the part from `position` on of the
/// data that the key starts with. Any thread may call it.
void XorWithKey(std::span<std::byte> bytes, ByteView key, std::uint64_t position = 0);

} // namespace Engine
