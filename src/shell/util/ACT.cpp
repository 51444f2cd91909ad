/*
 * Calculates with numbers whose decimal digits are replaced by characters of a key. Each operation
 * on texts decrypts both, calculates and encrypts the result. Texts are calculated in 64 bits,
 * while the int32 overloads keep the low 32 bits. A result below zero cannot be written, so it
 * throws.
 */
#include "shell/util/ACT.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

// Unsigned, so that an overflow wraps.
std::uint64_t Operand(std::string_view disguised)
{
    return ACT::Decrypt(disguised);
}

std::string EncryptLow32Bits(std::int64_t result)
{
    // 65536 times 65536 leaves 0 in the low 32 bits, while 2147483647 plus 1 turns negative there
    // and throws.
    return ACT::Encrypt(static_cast<std::int32_t>(result));
}

} // namespace

std::string ACT::Encrypt(std::int64_t inputInt)
{
    if (inputInt < 0)
        throw Error(Format("The negative number {0} cannot be disguised.", inputInt));
    std::string text = std::to_string(inputInt);
    // Each digit is an index into key: 42 becomes key[4] and key[2].
    for (char& digit : text)
        digit = key[digit - '0'];
    return text;
}

std::int64_t ACT::Decrypt(std::string_view inputString)
{
    std::string digits;
    for (const char16_t character : ToUtf16(inputString))
    {
        // A character outside key, or outside ASCII, counts as place 0 and raises no error by
        // itself. Of equal characters in key the last one counts.
        const std::size_t place = character < 0x80 ? key.rfind(static_cast<char>(character)) : std::string_view::npos;
        digits += orgKey[place == std::string_view::npos ? 0 : place];
    }
    const std::optional<std::int64_t> number = ParseInt64(digits);
    if (!number)
        throw FormatError(Format("'{0}' is no disguised number.", inputString));
    return *number;
}

std::string ACT::Add(std::string_view a, std::string_view b)
{
    return Encrypt(static_cast<std::int64_t>(Operand(a) + Operand(b)));
}

std::string ACT::Subtract(std::string_view a, std::string_view b)
{
    return Encrypt(Decrypt(a) - Decrypt(b));
}

std::string ACT::Multiply(std::string_view a, std::string_view b)
{
    return Encrypt(static_cast<std::int64_t>(Operand(a) * Operand(b)));
}

std::string ACT::Divide(std::string_view a, std::string_view b)
{
    const std::int64_t dividend = Decrypt(a);
    const std::int64_t divisor = Decrypt(b);
    // Division by zero answers a disguised 0, and fractions are cut off: 7 by 2 gives 3.
    return Encrypt(divisor == 0 ? 0 : dividend / divisor);
}

std::string ACT::Add(std::int32_t a, std::int32_t b)
{
    return EncryptLow32Bits(std::int64_t{a} + b);
}

std::string ACT::Subtract(std::int32_t a, std::int32_t b)
{
    return EncryptLow32Bits(std::int64_t{a} - b);
}

std::string ACT::Multiply(std::int32_t a, std::int32_t b)
{
    return EncryptLow32Bits(std::int64_t{a} * b);
}

std::string ACT::Divide(std::int32_t a, std::int32_t b)
{
    // In 64 bits the lowest int32 divided by -1 does not overflow. Its low 32 bits are negative,
    // though, so Encrypt throws.
    return EncryptLow32Bits(b == 0 ? 0 : std::int64_t{a} / b);
}

} // namespace Zulmar
