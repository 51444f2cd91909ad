/*
 * Expands a pattern in one pass: FormatList copies plain text and hands each field to WriteField,
 * which picks the argument, lets the WriteValue overload for its type write it, and pads the
 * result. Floating-point numbers and the F and N styles go through Decimal, a string of decimal
 * digits, so rounding works on those digits and not on the binary value. A style that does not
 * suit a number comes back as an empty optional, which WriteField turns into a FormatError.
 */
#include "engine/base/Format.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

constexpr int MaxFieldWidth = 1000;

struct NumberStyle
{
    // 0 when the field has no style.
    char letter = 0;
    // -1 when the style gives no count, so that each style can choose its own default.
    int digits = -1;
};

/// The value 0.d1d2d3... times ten to the power of `point`.
struct Decimal
{
    // 123.45 is "12345" with point 3, and 0.05 is "5" with point -1.
    std::string digits;
    int point = 0;
    bool negative = false;
};

[[noreturn]] void ThrowBadField(std::string_view field)
{
    throw FormatError("The format field {" + std::string(field) + "} does not fit its arguments.");
}

template <class Real>
Decimal ToDecimal(Real number, int significant)
{
    // Scientific notation yields exactly the significant digits: 1234.5 with seven of them is
    // "1.234500e+03", which becomes "1234500" with point 4.
    const std::string text = fmt::format("{:.{}e}", std::abs(number), significant - 1);
    const std::size_t e = text.find('e');
    return {text[0] + text.substr(2, e - 2), number == 0 ? 1 : *ParseInt(text.substr(e + 1)) + 1, number < 0};
}

Decimal ToDecimal(FormatArg::Integer number)
{
    const bool negative = number.isSigned && static_cast<std::int64_t>(number.bits) < 0;
    // Negating the unsigned bits also works for the lowest 64-bit number, whose magnitude no
    // signed type of that size holds.
    std::string digits = std::to_string(negative ? 0 - number.bits : number.bits);
    const int point = static_cast<int>(digits.size());
    return {std::move(digits), point, negative};
}

std::string WriteFixed(const Decimal& number, int decimals, bool grouped)
{
    // Lay the digits out around the point, with a spare zero in front for the carry and one digit to round by.
    std::string digits = std::string(std::max(0, 1 - number.point) + 1, '0') + number.digits;
    // Counts the digits before the point, spare zero included. For 9.995 with two decimals the
    // digits are "09995" and `whole` is 2; rounding makes them "1000", written as "10.00".
    const std::size_t whole = std::max(number.point, 1) + 1;
    // Pads with zeros or cuts the tail, so only the first dropped digit decides the rounding.
    digits.resize(whole + decimals + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    // Ends at the spare zero at the latest, since that digit can take a carry without passing it
    // on.
    for (auto digit = digits.rbegin(); carry; ++digit)
    {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    // Looked up after rounding, so -0.004 with two decimals becomes "0.00" without a sign.
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    std::string text = number.negative && firstNonZero != std::string::npos ? "-" : "";
    // Skips leading zeros but keeps one digit before the point. A comma follows a digit when a
    // multiple of three digits remains: 1234567 gets them after 1 and 4.
    for (std::size_t i = std::min(firstNonZero, whole - 1); i < whole; ++i)
    {
        text += digits[i];
        if (grouped && i + 1 < whole && (whole - i) % 3 == 1)
            text += ',';
    }
    return decimals > 0 ? text + '.' + digits.substr(whole) : text;
}

std::string WriteGeneral(Decimal number, int significant)
{
    // Drops trailing zeros, but leaves one digit for the number zero.
    number.digits.erase(std::max<std::size_t>(number.digits.find_last_not_of('0') + 1, 1));
    const int count = static_cast<int>(number.digits.size());
    const int exponent = number.point - 1;
    // Small and large magnitudes switch to an exponent: 0.0001 stays as it is, while 0.00001
    // becomes "1E-05".
    if (exponent > -5 && exponent < significant)
        return WriteFixed(number, std::max(0, count - number.point), false);
    number.point = 1;
    return fmt::format("{}E{:+03}", WriteFixed(number, count - 1, false), exponent);
}

std::optional<std::string> WriteDecimals(const Decimal& number, NumberStyle style)
{
    const bool grouped = style.letter == 'N' || style.letter == 'n';
    if (!grouped && style.letter != 'F' && style.letter != 'f')
        return std::nullopt;
    return WriteFixed(number, style.digits < 0 ? 2 : style.digits, grouped);
}

std::optional<std::string> WriteValue(std::string_view text, NumberStyle)
{
    return std::string(text);
}

std::optional<std::string> WriteValue(FormatArg::Integer number, NumberStyle style)
{
    const int width = std::max(style.digits, 1);
    // The constructor widened the number to 64 bits, so the mask cuts a negative one back to its
    // own size: an int of -1 gives ffffffff.
    const std::uint64_t bits = number.bits & (~std::uint64_t{0} >> (64 - 8 * number.size));
    const Decimal decimal = ToDecimal(number);
    switch (style.letter)
    {
    case 0:
    case 'D':
    case 'd':
        // The width counts digits only, so -5 with D3 is "-005".
        return fmt::format("{}{:0>{}}", decimal.negative ? "-" : "", decimal.digits, width);
    case 'x':
        return fmt::format("{:0{}x}", bits, width);
    case 'X':
        return fmt::format("{:0{}X}", bits, width);
    default:
        return WriteDecimals(decimal, style);
    }
}

template <std::floating_point Real>
std::optional<std::string> WriteValue(Real number, NumberStyle style)
{
    // Has to come before ToDecimal, which looks for an exponent that these values do not have.
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    constexpr int significant = std::is_same_v<Real, float> ? 7 : 15;
    const Decimal decimal = ToDecimal(number, significant);
    return style.letter == 0 ? WriteGeneral(decimal, significant) : WriteDecimals(decimal, style);
}

std::string WriteField(std::string_view field, std::span<const FormatArg> args)
{
    // Reads the index, width or digit count. With no arguments the highest index is -1, so every
    // index is refused.
    const auto number = [field](std::string_view text, int least, int most)
    {
        const std::optional<int> value = ParseInt(text);
        if (!value || *value < least || *value > most)
            ThrowBadField(field);
        return *value;
    };

    const std::string_view head = field.substr(0, field.find(':'));
    // Without a colon the start is clamped to the end of the field, which leaves the style empty.
    // "1,-8:F2" splits into "1,-8" and "F2".
    const std::string_view styleText = field.substr(std::min(head.size() + 1, field.size()));
    const std::size_t comma = head.find(',');
    const FormatArg& arg = args[number(head.substr(0, comma), 0, static_cast<int>(args.size()) - 1)];
    const int width =
        comma == std::string_view::npos ? 0 : number(head.substr(comma + 1), -MaxFieldWidth, MaxFieldWidth);

    NumberStyle style;
    // A style on a text argument is ignored, not refused.
    if (!styleText.empty() && !std::holds_alternative<std::string_view>(arg.Get()))
        style = {styleText[0], styleText.size() > 1 ? number(styleText.substr(1), 0, 99) : -1};
    std::optional<std::string> text = std::visit([style](auto value) { return WriteValue(value, style); }, arg.Get());
    if (!text)
        ThrowBadField(field);

    if (width != 0)
    {
        // Width is measured in UTF-16 units. A positive one pads in front and a negative one
        // behind; longer text is never cut.
        const int padding = std::max(0, std::abs(width) - static_cast<int>(Utf16Length(*text)));
        text->insert(width > 0 ? 0 : text->size(), padding, ' ');
    }
    return std::move(*text);
}

} // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        if (c != '{' && c != '}')
            text += c;
        else if (i + 1 < pattern.size() && pattern[i + 1] == c)
            text += pattern[i++];
        else
        {
            // A brace that gets here is not doubled, so it must open a field that closes later in
            // the pattern.
            const std::size_t close = pattern.find('}', i);
            if (c == '}' || close == std::string_view::npos)
                throw FormatError("The format text \"" + std::string(pattern) + "\" has an unmatched brace.");
            text += WriteField(pattern.substr(i + 1, close - i - 1), args);
            // Only the pattern is scanned, so braces inside an argument's text are copied as they
            // are.
            i = close;
        }
    }
    return text;
}

} // namespace Engine
