#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine
{

/// One argument of Format. It only looks at a text, which must outlive it.
class FormatArg
{
public:
    struct Integer
    {
        std::uint64_t bits;
        int size;
        bool isSigned;
    };
    using Value = std::variant<std::string_view, Integer, float, double>;

    FormatArg(std::string_view text) : m_value(text) {}
    FormatArg(const std::string& text) : m_value(std::string_view(text)) {}
    FormatArg(const char* text) : m_value(std::string_view(text ? text : "")) {}
    FormatArg(float number) : m_value(number) {}
    FormatArg(double number) : m_value(number) {}

    template <std::same_as<bool> T>
    FormatArg(T flag) : m_value(std::string_view(flag ? "True" : "False"))
    {
    }

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T number) : m_value(Integer{static_cast<std::uint64_t>(number), sizeof(T), std::is_signed_v<T>})
    {
    }

    const Value& Get() const { return m_value; }

private:
    Value m_value;
};

/// Format for arguments that are only known at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Composite formatting: each `{index[,width][:style]}` becomes that argument, and `{{` and `}}` are braces.
///
/// Styles: `Dn` pads an integer to n digits, `xn` and `Xn` write it in hexadecimal, `Fn` writes n decimals and `Nn`
/// groups the thousands too. A float has seven significant digits and a double fifteen; from those, ties round away
/// from zero. The locale plays no part. Throws FormatError for a pattern that does not fit its arguments.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

} // namespace Engine
