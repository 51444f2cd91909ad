/*
 * Splits, trims, compares, parses and converts UTF-8 text. ReplaceAll builds on Split, the parsers
 * share ParseNumber, and ICU does the decoding and the UTF-16 conversions.
 */
#include "engine/base/Strings.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace Engine
{

std::vector<std::string_view> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b". An empty separator never splits, so the whole text comes back
    // as one piece.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;)
    {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (const std::string_view piece : Split(text, from))
        result.append(piece).append(to);
    // The loop also put `to` after the last piece, so "a-b" became "a+b+" and loses its tail here.
    // Split returns at least one piece, so the size cannot drop below zero.
    result.resize(result.size() - to.size());
    return result;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view space = " \t\n\v\f\r";
    // In a text of nothing but space the search gives npos, which min turns into the full length.
    // The next line then finds npos too, and adding 1 wraps it to 0, which leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string_view StripByteOrderMark(std::string_view text)
{
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lowerCase = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

std::optional<std::int32_t> ParseInt(std::string_view text)
{
    return ParseNumber<std::int32_t>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::string ToHex(ByteView bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::byte byte : bytes)
    {
        // The high half comes first: 0x2F becomes "2f".
        text += digits[std::to_integer<int>(byte) >> 4];
        text += digits[std::to_integer<int>(byte) & 15];
    }
    return text;
}

char32_t NextCodePoint(std::string_view text, std::size_t& position)
{
    UChar32 codePoint = 0;
    // Needs `position` to be below the size. It moves on by at least one byte even when the bytes
    // are malformed, so loops that call it come to an end.
    U8_NEXT_OR_FFFD(text, position, text.size(), codePoint); // NOLINT(bugprone-inc-dec-in-conditions)
    return static_cast<char32_t>(codePoint);
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    // toUTF8String appends, so what `text` already holds is kept.
    icu::UnicodeString(static_cast<UChar32>(codePoint)).toUTF8String(text);
}

std::u16string ToUtf16(std::string_view text)
{
    const auto wide = icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
    return {wide.getBuffer(), static_cast<std::size_t>(wide.length())};
}

std::string FromUtf16(std::u16string_view text)
{
    // The ICU string below only borrows `text` and does not copy it.
    std::string result;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length is given.
    icu::UnicodeString(false, text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(result);
    return result;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t length = 0;
    // Characters above U+FFFF take a surrogate pair: "a" followed by U+1F600 counts 1 + 2 = 3.
    for (std::size_t position = 0; position < text.size();)
        length += NextCodePoint(text, position) > 0xFFFF ? 2 : 1;
    return length;
}

} // namespace Engine
