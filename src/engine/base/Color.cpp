/*
 * Turns colour text into four float channels. A text without a leading '#' is looked up in a table
 * of names, and the hex text found there goes through the same parser once more. Whatever fits
 * neither form gives an empty optional.
 */
#include "engine/base/Color.h"

#include "engine/base/Strings.h"

#include <charconv>
#include <utility>

namespace Engine
{
namespace
{

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},    {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"}, {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},     {"lime", "#0f0"},    {"lightblue", "#add8e6"},
    {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"}, {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},     {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"}};

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
    {
        for (const auto& [name, digits] : NamedColors)
            if (EqualsIgnoringCase(text, name))
                return Parse(digits);
        return std::nullopt;
    }

    text.remove_prefix(1);
    // Three or four digits are read singly, six or eight in pairs. Five characters give width 2
    // and then fail the length check.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width)
        return std::nullopt;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i)
    {
        const char* const first = text.data() + i * width;
        unsigned value = 0;
        // A bad digit stops the conversion early, so "1g" ends one character short and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        // 17 repeats a single digit: 8 becomes 136, which is 0x88, and f becomes 255.
        channels[i] = static_cast<float>(width == 1 ? value * 17 : value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace Engine
