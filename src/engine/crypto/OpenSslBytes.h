#pragma once

#include "engine/base/Bytes.h"

// Bytes as the C library in this folder's source files takes them.
namespace Engine
{

inline const unsigned char* Input(ByteView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* Output(std::span<std::byte> bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace Engine
