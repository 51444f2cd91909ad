#include "shell/util/StringUtils.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Pattern.h"
#include "engine/http/Address.h"

#include <algorithm>

namespace Zulmar
{

using namespace Engine;

std::string StringUtils::GetHourAndMinAndSec(int second)
{
    second = std::max(second, 0);
    return Format("{0:D2}:{1:D2}:{2:D2}", second / 3600, second / 60 % 60, second % 60);
}

std::string StringUtils::GetMinAndSec(int second)
{
    second = std::max(second, 0);
    return Format("{0:D2}:{1:D2}", second / 60 % 60, second % 60);
}

std::string StringUtils::GetDayAndHourAndMinAndSec(int second)
{
    second = std::max(second, 0);
    return Format("{0:D}天 {1}", second / 86400, GetHourAndMinAndSec(second % 86400));
}

std::string StringUtils::GetLengthString(std::int64_t length)
{
    const float kilobytes = static_cast<float>(length) / 1024;
    if (length < 1 << 10)
        return Format("{0} B", length);
    if (length < 1 << 20)
        return Format("{0:F2} KB", kilobytes);
    if (length < 1 << 30)
        return Format("{0:F2} MB", kilobytes / 1024);
    return Format("{0:F2} GB", kilobytes / 1024 / 1024);
}

int StringUtils::GetNumbers(std::string_view eName)
{
    static const Pattern notNumber(R"([^\p{N}-]+)");
    return ParseInt(notNumber.Replace(StringParseHelper::Encode(eName), "")).value_or(0);
}

std::string StringUtils::Wrap(std::string_view str)
{
    return ReplaceAll(str, "\\n", "\n");
}

std::string StringUtils::SpecialCharacters(std::string_view str)
{
    return ReplaceAll(Wrap(str), "\\u3000", "\u3000");
}

bool StringUtils::CompareVersion(std::string_view softVersion1, std::string_view softVersion2)
{
    return ToUtf16(softVersion1) >= ToUtf16(softVersion2);
}

bool StringUtils::IsLegalName(std::string_view input)
{
    // \z, since $ would let a closing line feed pass.
    static const Pattern legal("^[一-龥a-zA-Z0-9]+\\z");
    return legal.IsMatch(StringParseHelper::Encode(input));
}

bool StringUtils::ToBool(std::string_view part)
{
    const bool isTrue = EqualsIgnoringCase(Trim(part), "true");
    if (!isTrue && !EqualsIgnoringCase(Trim(part), "false"))
        Refuse(part, "true or false");
    return isTrue;
}

std::optional<std::pair<std::string_view, std::string_view>> StringUtils::SplitPair(std::string_view str)
{
    if (const std::vector<std::string_view> parts = Split(str, "|"); parts.size() == 2)
        return std::pair(parts[0], parts[1]);
    Log::Error("StringUtils.GetArray.keyValue.count is error");
    return std::nullopt;
}

void StringUtils::Refuse(std::string_view text, std::string_view expected)
{
    throw FormatError(Format("'{0}' is not {1}.", text, expected));
}

std::string WebUtility::EscapeString(std::string_view stringToEscape)
{
    return EscapeAddressPart(stringToEscape);
}

std::string WebUtility::UnescapeString(std::string_view stringToUnescape)
{
    return UnescapeAddressPart(stringToUnescape);
}

std::string StringParseHelper::Encode(std::string_view source)
{
    return FromUtf16(ToUtf16(source));
}

} // namespace Zulmar
