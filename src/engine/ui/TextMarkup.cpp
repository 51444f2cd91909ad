/*
 * Gives each UTF-16 unit of a text its style in a single pass. ReadMarkup offers whatever looks
 * like a tag to OpenTags, which keeps a stack for each kind and answers whether it was one. After
 * each accepted tag the style is worked out anew from the plain one and the stacks, and it holds
 * until the next. The result is as long as the text, since tags are marked rather than removed.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace Engine
{
namespace
{

// Counts both brackets. It also bounds how far a lone "<" is searched for its end.
constexpr std::size_t LongestTag = 32;

/// The tags that are open, innermost last. Each kind nests by itself, so crossed tags do what they say.
class OpenTags
{
public:
    /// `tag` is what stands between the brackets. False when that is no tag, or closes nothing.
    bool Apply(std::string_view tag)
    {
        if (tag.starts_with('/'))
            return Close(tag.substr(1));
        // For bold and italics only the number of entries matters, not their values.
        if (tag == "b")
            return Open(m_bold, {true});
        if (tag == "i")
            return Open(m_italic, {true});

        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos)
            return false;
        // Spaces around the name and value are allowed, as in `<size = "40">`.
        const std::string_view name = Trim(tag.substr(0, equals));
        const std::string_view value = Unquoted(Trim(tag.substr(equals + 1)));
        if (name == "color")
            return Open(m_colors, Color::Parse(value));
        // A value that cannot be read opens nothing, so the tag shows as text.
        return name == "size" && Open(m_sizes, ParseInt(value));
    }

    TextStyle Over(TextStyle style) const
    {
        // Tags can add bold or italics to the base style, but not take them away.
        style.bold |= !m_bold.empty();
        style.italic |= !m_italic.empty();
        if (!m_colors.empty())
            style.color = m_colors.back();
        // `<size=5000>` thus gives 1000.
        if (!m_sizes.empty())
            style.size = std::clamp(m_sizes.back(), 1, TextStyle::LargestSize);
        return style;
    }

private:
    static std::string_view Unquoted(std::string_view value)
    {
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Open(std::vector<T>& open, const std::optional<T>& value)
    {
        if (value)
            open.push_back(*value);
        return value.has_value();
    }

    bool Close(std::string_view name)
    {
        const auto pop = [](auto& open)
        {
            if (open.empty())
                return false;
            open.pop_back();
            return true;
        };
        // A failed pop makes the whole call false, so a stray `</b>` stays visible.
        return (name == "b" && pop(m_bold)) || (name == "i" && pop(m_italic)) || (name == "color" && pop(m_colors)) ||
               (name == "size" && pop(m_sizes));
    }

    std::vector<bool> m_bold;
    std::vector<bool> m_italic;
    std::vector<Color> m_colors;
    std::vector<int> m_sizes;
};

} // namespace

std::vector<StyledCharacter> ReadMarkup(std::u16string_view text, const TextStyle& plain)
{
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags open;
    TextStyle style = plain;
    while (characters.size() < text.size())
    {
        const std::u16string_view rest = text.substr(characters.size(), LongestTag);
        const std::size_t close = rest.front() == u'<' ? rest.find(u'>') : std::u16string_view::npos;
        // When this fails, only the "<" is taken as text. In "<<b>" the first is tried as the tag
        // "<b" and refused, then "<b>" is read properly.
        if (close != std::u16string_view::npos && open.Apply(FromUtf16(rest.substr(1, close - 1))))
        {
            style = open.Over(plain);
            // The tag's own characters carry the style that holds after it.
            characters.insert(characters.end(), close + 1, {style, true});
        }
        else
            characters.push_back({style, false});
    }
    return characters;
}

} // namespace Engine
