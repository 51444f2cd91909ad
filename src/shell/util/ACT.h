#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zulmar
{

/// Keeps numbers in a disguise, one letter for each digit, so that a search of the memory does not find them.
///
/// A negative number has no disguise: it, an empty text and a text beyond 64 bits raise an Engine::Error that names
/// them. Sums and products wrap around at the width of their operands, and a division by 0 gives 0. Any thread.
class ACT
{
public:
    static std::string Encrypt(std::int64_t inputInt);

    /// A character outside the alphabet reads as 0.
    static std::int64_t Decrypt(std::string_view inputString);

    static std::string Add(std::string_view a, std::string_view b);
    static std::string Subtract(std::string_view a, std::string_view b);
    static std::string Multiply(std::string_view a, std::string_view b);
    static std::string Divide(std::string_view a, std::string_view b);

    static std::string Add(std::int32_t a, std::int32_t b);
    static std::string Subtract(std::int32_t a, std::int32_t b);
    static std::string Multiply(std::int32_t a, std::int32_t b);
    static std::string Divide(std::int32_t a, std::int32_t b);

private:
    // Stored and exchanged texts depend on these: never change them.
    static constexpr std::string_view key = "qZmRtKwXbV";
    static constexpr std::string_view orgKey = "0123456789";
};

} // namespace Zulmar
