#include "engine/base/Format.h"
#include "engine/base/Pattern.h"
#include "engine/base/Strings.h"
#include "shell/util/Util.h"

#include <climits>
#include <utility>

namespace Zulmar
{

using namespace Engine;

namespace
{

/// Reads Chinese numerals from left to right: each 亿 closes a part, and within that each 万 closes a smaller one.
class NumeralReader
{
public:
    /// False when the character cannot stand here, or the number has grown beyond 32 bits.
    bool Take(char16_t character)
    {
        if (const std::size_t place = Util::CH_NUM_MAP.find(character); place != std::u16string_view::npos)
            return std::exchange(m_digit, place == 10 ? 2 : static_cast<int>(place)) == 0;

        switch (character)
        {
        case u'十':
            m_units += std::max<std::int64_t>(m_digit, 1) * 10;
            break;
        case u'百':
            m_units += m_digit * 100;
            break;
        case u'千':
            m_units += m_digit * 1000;
            break;
        case u'万':
            m_myriads = (m_myriads + std::exchange(m_units, 0) + m_digit) * 10'000;
            break;
        case u'亿':
            m_hundredMillions = Total() * 100'000'000;
            m_myriads = m_units = 0;
            break;
        default:
            return false;
        }
        m_digit = 0;
        return Total() <= INT_MAX;
    }

    std::int64_t Total() const { return m_hundredMillions + m_myriads + m_units + m_digit; }

private:
    std::int64_t m_hundredMillions = 0;
    std::int64_t m_myriads = 0;
    std::int64_t m_units = 0;
    std::int64_t m_digit = 0;
};

} // namespace

std::string Util::FomatStringNum(std::int64_t num, int count_after_point)
{
    if (num <= 9999)
        return Format("{0}", num);
    using Unit = std::pair<float, std::string_view>;
    const auto [divisor, unit] = num <= 99'999'999        ? Unit(1e4f, "万")
                                 : num <= 999'999'999'999 ? Unit(1e8f, "亿")
                                                          : Unit(1e12f, "万亿");

    const std::string quotient = Format("{0}", static_cast<float>(num) / divisor);
    const std::size_t point = std::min(quotient.find('.'), quotient.size());
    return quotient.substr(0, count_after_point < 1 ? point : point + 1 + count_after_point).append(unit);
}

std::string Util::GetNumberString(std::int64_t num)
{
    return Format("{0:N0}", num);
}

std::string Util::ToBigNum(int num)
{
    return num >= 0 && num < std::ssize(BIG_NUM_ARRAY) ? std::string(BIG_NUM_ARRAY[num]) : "";
}

int Util::ConvertToInt(std::string_view value)
{
    static const Pattern arabic("^[0-9]+$");
    if (arabic.IsMatch(value))
        return ParseInt(value).value_or(0);

    NumeralReader reader;
    for (const char16_t character : ToUtf16(value))
        if (!reader.Take(character))
            return 0;
    return reader.Total() <= INT_MAX ? static_cast<int>(reader.Total()) : 0;
}

std::string Util::ReplaceBigNums(std::string_view value)
{
    static const Pattern numerals("(?<=^|[^零一二三四五六七八九十百千万亿两])[零一二三四五六七八九十百千万亿两]+"
                                  "(?=$|[^会下定阵零一二三四五六七八九十百千万亿两])");
    std::string result;
    std::size_t done = 0;
    for (const PatternMatch& match : numerals.Matches(value))
    {
        result += Format("{0}{1}", value.substr(done, match.offset - done), ConvertToInt(match.text));
        done = match.End();
    }
    return result.append(value.substr(done));
}

} // namespace Zulmar
