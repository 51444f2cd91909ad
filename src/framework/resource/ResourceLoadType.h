#pragma once

#include <cstdint>

namespace Framework
{

/// How a resource is stored and opened. "Binary" is one asset as it is; all others are bundles. "Decrypt" is an
/// XOR with the hash code, of the whole or, when quick, of the beginning. "Stream" is an XOR with the build's key.
enum class ResourceLoadType : std::uint8_t
{
    LoadFromFile,
    LoadFromMemory,
    LoadFromMemoryAndQuickDecrypt,
    LoadFromMemoryAndDecrypt,
    LoadFromBinary,
    LoadFromBinaryAndQuickDecrypt,
    LoadFromBinaryAndDecrypt,
    LoadFromStream
};

} // namespace Framework
