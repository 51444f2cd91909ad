#pragma once

#include "engine/base/Strings.h"

#include <map>

namespace Zulmar
{

/// Times, sizes and lists as the game writes them. Any thread may call these.
class StringUtils
{
public:
    /// "01:02:05". In all three a negative time counts as 0.
    static std::string GetHourAndMinAndSec(int second);

    /// "02:05": the hours are dropped.
    static std::string GetMinAndSec(int second);

    /// "1天 01:01:01".
    static std::string GetDayAndHourAndMinAndSec(int second);

    /// "512 B", "1.50 KB", and so on up to GB.
    static std::string GetLengthString(std::int64_t length);

    /// The number that the text's digits and minus signs make together; 0 when they make none.
    static int GetNumbers(std::string_view eName);

    /// Makes escaped line breaks real; SpecialCharacters also escaped ideographic spaces.
    static std::string Wrap(std::string_view str);
    static std::string SpecialCharacters(std::string_view str);

    /// Whether the first sorts at or after the second as plain text: "1.0.10" comes before "1.0.9".
    static bool CompareVersion(std::string_view softVersion1, std::string_view softVersion2);

    /// One or more ideographs, ASCII letters and digits, and nothing else.
    static bool IsLegalName(std::string_view input);

    // The parts of a list may be whole numbers, floats, bools or texts. One that does not convert is an
    // Engine::FormatError that names it.

    /// Empty parts count. An empty text gives no elements.
    template <class T>
    static std::vector<T> GetArray(std::string_view str, char separator)
    {
        std::vector<T> values;
        if (!str.empty())
            for (const std::string_view part : Engine::Split(str, {&separator, 1}))
                values.push_back(Convert<T>(part));
        return values;
    }

    /// Each part with its position, counted from 1. A repeated part is an error.
    template <class T>
    static std::map<T, int> GetDictionary(std::string_view str, char separator)
    {
        std::map<T, int> positions;
        for (const T& value : GetArray<T>(str, separator))
            if (!positions.emplace(value, static_cast<int>(positions.size()) + 1).second)
                Refuse(str, "a list without repeats");
        return positions;
    }

    /// Reads "key|value&key|value". A part that is no pair is logged and skipped.
    template <class K, class V>
    static std::vector<std::pair<K, V>> GetKeyValArray(std::string_view str)
    {
        std::vector<std::pair<K, V>> pairs;
        for (const std::string_view part : Engine::Split(str, "&"))
            if (std::pair<K, V> pair; TryGetKeyVal(part, pair))
                pairs.push_back(std::move(pair));
        return pairs;
    }

    /// Reads "key|value". Anything else is logged, and leaves `keyValue` empty.
    template <class K, class V>
    static bool TryGetKeyVal(std::string_view str, std::pair<K, V>& keyValue)
    {
        const auto parts = SplitPair(str);
        keyValue = parts ? std::pair(Convert<K>(parts->first), Convert<V>(parts->second)) : std::pair<K, V>();
        return parts.has_value();
    }

private:
    template <class T>
    static T Convert(std::string_view part)
    {
        if constexpr (std::is_same_v<T, bool>)
            return ToBool(part);
        else if constexpr (std::is_arithmetic_v<T>)
        {
            const std::optional<T> number = Engine::ParseNumber<T>(part);
            if (!number)
                Refuse(part, "a number of the type asked for");
            return *number;
        }
        else
            return T(part);
    }

    static bool ToBool(std::string_view part);
    static std::optional<std::pair<std::string_view, std::string_view>> SplitPair(std::string_view str);
    [[noreturn]] static void Refuse(std::string_view text, std::string_view expected);
};

/// The escapes of a web address.
class WebUtility
{
public:
    static std::string EscapeString(std::string_view stringToEscape);

    /// A percent sign that begins no escape stays.
    static std::string UnescapeString(std::string_view stringToUnescape);
};

class StringParseHelper
{
public:
    /// The same text, with U+FFFD for whatever is not UTF-8.
    static std::string Encode(std::string_view source);
    static std::string Decode(std::string_view result) { return std::string(result); }
};

} // namespace Zulmar
