#pragma once

#include "engine/base/Delegate.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Zulmar
{

/// What the start-up procedures and the hot-update module share. Main thread only.
class ProcedureTools
{
public:
    /// Set it to have the game restart and check every resource. This flag and the next outlive the restart.
    static bool NeedRepair;

    /// Set from a repair restart until the module runs again.
    static bool DoneRepare;

    /// Passes at once on Wi-Fi, after the player's consent on carrier data, and offers a retry without a network.
    /// `checkCallBack` learns how often the gate was passed since the last reset; that retry is a reset too.
    static void CheckNetwork(Engine::Delegate<void(int count)> checkCallBack, bool isResetCount);

    /// Negative, 0 or positive as `Version1` is older than, equal to or newer than `Version2`. Whichever has fewer
    /// parts is older, whatever they say; a part that is no number counts as 0, and an empty version as "0.0.0".
    static int CompareVersion(std::string_view Version1, std::string_view Version2);

    /// "1023 Bytes", "1.50 KB", and so on up to EB.
    static std::string GetByteLengthString(std::int64_t byteLength);

    /// What the version server calls this platform. Throws Engine::Error for one it does not know.
    static std::string GetPlatformPath();

    static void QuitGame();
};

} // namespace Zulmar
