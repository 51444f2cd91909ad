#pragma once

#include "shell/core/Records.h"

#include <optional>
#include <string_view>

namespace Zulmar
{

/// Where the version server's two pages are, and how its answers are read. Main thread only.
class VersionServer
{
public:
    static constexpr std::string_view s_versionPage = "version.php";
    static constexpr std::string_view s_versionName = "VersionInfo.json";

    /// The page of this channel on the current server. Both addresses end in the time, so no cache answers them.
    /// Throws Engine::Error on a platform that the server does not know.
    static std::string BuildInfoAddress();
    static std::string RemoteRecordAddress(std::string_view updateUrl);

    static bool IsBuildInfoAddress(std::string_view address);

    /// Nothing, with a log line, for an answer that is not such a record.
    static std::optional<BuildInfoBackground> ReadBuildInfo(std::string_view answer);
    static std::optional<VersionInfo> ReadRemoteRecord(std::string_view answer);

    /// 0 when the build info gives no number.
    static std::int32_t ResourceVersionOf(const BuildInfoBackground& info);
};

} // namespace Zulmar
