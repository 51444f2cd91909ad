/*
 * Names platforms and languages, holds the one device record that its users share, and works out
 * local wall-clock time from the replaceable `now` callback.
 */
#include "engine/base/Device.h"

#include <ctime>

namespace Engine
{

std::string_view NameOf(PlatformKind platform)
{
    // Indexed by the enumerator's value, so the order must match PlatformKind.
    constexpr std::string_view names[] = {"Android", "IPhone", "Windows", "MacOS", "Linux"};
    return names[static_cast<int>(platform)];
}

std::string NameOf(SystemLanguage language)
{
    // A number without a case leaves the switch and is written in digits: 7 gives "7".
    switch (language)
    {
    case SystemLanguage::English:
        return "English";
    case SystemLanguage::Japanese:
        return "Japanese";
    case SystemLanguage::Korean:
        return "Korean";
    case SystemLanguage::ChineseSimplified:
        return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
        return "ChineseTraditional";
    }
    return std::to_string(static_cast<int>(language));
}

Device& Device::Current()
{
    static Device device;
    return device;
}

std::chrono::local_time<std::chrono::system_clock::duration> Device::LocalNow() const
{
    const auto instant = now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adding the zone's offset to the original instant keeps the fraction of a second that
    // `seconds` lost. An offset of +9 hours adds 32400.
    return std::chrono::local_days() + instant.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff);
}

} // namespace Engine
