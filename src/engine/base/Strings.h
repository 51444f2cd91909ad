#pragma once

#include "engine/base/Bytes.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Nothing here depends on the locale or fails on bad bytes, and any thread may call it.
namespace Engine
{

/// The pieces of `text` between its separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

/// Without the byte-order mark that some editors put first.
std::string_view StripByteOrderMark(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// Only ASCII letters have a case here.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A decimal number with an optional sign, between optional white space. Nothing when it does not fit the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

/// Reads the character at `position` and moves past it. A malformed sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// What "number of characters" means throughout this code base.
std::size_t Utf16Length(std::string_view text);

} // namespace Engine
