#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
class Fields;
}

// What the shell reads at start-up and from the version server. Each is one JSON object whose keys are the field
// names; read it with Engine::ReadRecord.
namespace Zulmar
{

/// A version of the game: the one installed, the one packaged, or the one the server publishes.
struct VersionInfo
{
    static constexpr const char* NoVersion = "0.0.0";

    std::string GameVersion = NoVersion;
    std::int32_t InternalResourceVersion = 0;
    std::int32_t VersionListLength = 0;
    std::int32_t VersionListHashCode = 0;
    std::int32_t VersionListZipLength = 0;
    std::int32_t VersionListZipHashCode = 0;
    std::int64_t VersionDatetime = 0; ///< Only compared: larger is newer.

    /// Whether it describes a version at all, rather than standing in for a missing record.
    bool HasGameVersion() const { return !GameVersion.empty() && GameVersion != NoVersion; }

    void DeclareFields(Engine::Fields& fields);
    bool operator==(const VersionInfo&) const = default;
};

struct ServerData
{
    std::string ip; ///< Of the game server, which also answers the verify check and takes the step log.
    std::int32_t port = 0;
    std::string type;
    std::string versionUrl; ///< The build-info page. It must contain "version.php".

    void DeclareFields(Engine::Fields& fields);
};

struct IpConfig
{
    std::vector<ServerData> ipConfig;

    void DeclareFields(Engine::Fields& fields);
};

/// The version server's word on the newest application and resources.
struct BuildInfoBackground
{
    std::string CurrentVersion = VersionInfo::NoVersion;
    std::string resourcesVersion; ///< A decimal number.
    std::string UpdateUrl;        ///< The folder of the version record and the resources.
    std::string DownloadUrl;      ///< Where to get the new application.
    bool Verify = false;
    std::string DownloadTip;

    void DeclareFields(Engine::Fields& fields);
};

} // namespace Zulmar
