/*
 * Asks for a usable network before a transfer, compares dotted version strings, words byte counts,
 * names the platform and quits the game. The helpers share little: CheckNetwork keeps its count in
 * a variable of this file, so all its callers count together until one of them resets it.
 */
#include "shell/startup/ProcedureTools.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/StartupDialogs.h"

#include <algorithm>
#include <climits>

namespace Zulmar
{

using namespace Engine;

bool ProcedureTools::NeedRepair = false;
bool ProcedureTools::DoneRepare = false;

namespace
{

int s_CheckNetworkCount = 0;

// The parts are views into the text and not copies, so the text must outlive them.
std::vector<std::string_view> SplitVersion(std::string_view version, std::string_view lineWhenEmpty)
{
    if (!version.empty())
        return Split(version, ".");
    GMDebug::LogError(lineWhenEmpty);
    return Split(VersionInfo::NoVersion, ".");
}

} // namespace

void ProcedureTools::CheckNetwork(Delegate<void(int)> checkCallBack, bool isResetCount)
{
    if (isResetCount)
        s_CheckNetworkCount = 0;
    // The callback is captured by value, because a dialog may run this after CheckNetwork has
    // returned. The count rises only when the gate is passed, so quitting or a missing network
    // does not add to it.
    const Action pass = [checkCallBack] { checkCallBack(++s_CheckNetworkCount); };
    switch (Device::Current().reachability)
    {
    case NetworkReachability::LocalArea:
        pass();
        break;
    case NetworkReachability::CarrierData:
        GMDebug::LogError("[CheckNetwork] CarrierData");
        ShowConfirmOrQuit(StartupText("Update_12"), pass);
        break;
    case NetworkReachability::NotReachable:
        ShowRetryOrQuit(
            [checkCallBack]
            {
                CheckNetwork(checkCallBack, true);
                GMDebug::LogError("[CheckNetwork] NotReachable");
            },
            "Update_11");
        break;
    }
}

int ProcedureTools::CompareVersion(std::string_view Version1, std::string_view Version2)
{
    const std::vector<std::string_view> parts1 = SplitVersion(Version1, "Version1 = null");
    const std::vector<std::string_view> parts2 = SplitVersion(Version2, "Version2 = null");
    std::int64_t difference = std::ssize(parts1) - std::ssize(parts2);
    for (std::size_t i = 0; difference == 0 && i < parts1.size(); ++i)
        difference = std::int64_t{ParseInt(parts1[i]).value_or(0)} - ParseInt(parts2[i]).value_or(0);
    // Clamped and not just cast, so that the sign survives the narrowing.
    return static_cast<int>(std::clamp<std::int64_t>(difference, INT_MIN, INT_MAX));
}

std::string ProcedureTools::GetByteLengthString(std::int64_t byteLength)
{
    if (byteLength < 1024)
        return Format("{0} Bytes", byteLength);
    constexpr const char* patterns[] = {"{0:F2} KB", "{0:F2} MB", "{0:F2} GB", "{0:F2} TB", "{0:F2} PB", "{0:F2} EB"};
    // For 1536, 1536 / 1024 is 1, so the loop does not run and the result is "1.50 KB". For
    // 1048576 the quotient is 1024, so it runs once and gives "1.00 MB". The largest 64-bit count
    // stops at index 5, the last pattern.
    std::size_t index = 0;
    std::int64_t unit = 1024;
    for (; byteLength / unit >= 1024; ++index)
        unit *= 1024;
    return Format(patterns[index], static_cast<float>(byteLength) / static_cast<float>(unit));
}

std::string ProcedureTools::GetPlatformPath()
{
    switch (const PlatformKind platform = Device::Current().platform)
    {
    case PlatformKind::MacOS:
        return "MacOS";
    case PlatformKind::Windows:
        return "Windows";
    case PlatformKind::IPhone:
        return "IOS";
    case PlatformKind::Android:
        return "Android";
    default:
        throw Error(Format("Platform '{0}' is not supported.", NameOf(platform)));
    }
}

void ProcedureTools::QuitGame()
{
    GameEntry::Shutdown(Framework::ShutdownType::Quit);
}

} // namespace Zulmar
