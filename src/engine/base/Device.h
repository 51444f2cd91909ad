#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

enum class PlatformKind
{
    Android,
    IPhone,
    Windows,
    MacOS,
    Linux
};

enum class NetworkReachability
{
    NotReachable,
    CarrierData,
    LocalArea
};

enum class ScreenOrientation
{
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight
};

/// The numbers are stored in settings and scenes.
enum class SystemLanguage
{
    English = 10,
    Japanese = 22,
    Korean = 23,
    ChineseSimplified = 40,
    ChineseTraditional = 41
};

std::string_view NameOf(PlatformKind platform);

/// The enumerator's name, or its number when it has none.
std::string NameOf(SystemLanguage language);

/// The phone as the game sees it. The host fills it in and keeps it current; a test sets what it needs.
/// Main thread only.
struct Device
{
    static Device& Current();

    bool IsPhone() const { return platform == PlatformKind::Android || platform == PlatformKind::IPhone; }

    /// The date and time on the wall clock of the device's time zone.
    std::chrono::local_time<std::chrono::system_clock::duration> LocalNow() const;

    PlatformKind platform = PlatformKind::Android;
    NetworkReachability reachability = NetworkReachability::LocalArea;

    int screenWidth = 1920; ///< In pixels; at least 1, like the height.
    int screenHeight = 1080;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

    std::string uniqueIdentifier;
    int processorCount = 1;
    int systemMemoryMegabytes = 0;
    int graphicsMemoryMegabytes = 0;
    int graphicsVendorId = 0; ///< The PCI vendor number; 0 when it is not known.

    /// Hands an address to the system's default handler.
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
};

} // namespace Engine
