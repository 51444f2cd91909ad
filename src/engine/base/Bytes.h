#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

using Bytes = std::vector<std::byte>;
using ByteView = std::span<const std::byte>;

/// The same memory, seen as bytes.
inline ByteView AsBytes(std::string_view text)
{
    return std::as_bytes(std::span(text));
}

/// The same memory, seen as text.
inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text)
{
    const ByteView view = AsBytes(text);
    return {view.begin(), view.end()};
}

} // namespace Engine
