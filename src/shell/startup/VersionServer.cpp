/*
 * Builds the addresses of the build info page and the remote record, and turns their answers into
 * records. An answer in the wrong format becomes an empty optional, which callers meet with a
 * retry dialog. The page and file names are shared by the building and the reading, and
 * IsBuildInfoAddress relies on the page name surviving in the finished address.
 */
#include "shell/startup/VersionServer.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/io/Fields.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/core/Utility.h"
#include "shell/startup/ProcedureTools.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

/// The local time, in steps of 100 ns since the start of the year 1.
std::int64_t LocalTicks()
{
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    return (floor<Ticks>(Device::Current().LocalNow()) - local_days(year(1) / 1 / 1)).count();
}

template <class T>
std::optional<T> ReadAnswer(std::string_view answer, std::string_view name)
{
    // Only a FormatError becomes an empty result; other exceptions pass through to the caller.
    try
    {
        return ReadRecord<T>(answer, std::string(name));
    }
    catch (const FormatError& error)
    {
        GMDebug::LogError(error.what());
        return std::nullopt;
    }
}

} // namespace

std::string VersionServer::BuildInfoAddress()
{
    std::string page = GameEntry::CurServerData.versionUrl;
    // For a package named "demo" on a channel other than 0, "version.php" becomes
    // "demo_version.php".
    if (GameEntry::Channel != 0)
        page = ReplaceAll(page, s_versionPage, Format("{0}_{1}", GameEntry::PackageName, s_versionPage));
    return Format("{0}?platform={1}&packageID={2}&time={3}", page, ProcedureTools::GetPlatformPath(),
                  GameEntry::PackageName, LocalTicks());
}

std::string VersionServer::RemoteRecordAddress(std::string_view updateUrl)
{
    return Format("{0}/{1}?time={2}", updateUrl, s_versionName, LocalTicks());
}

bool VersionServer::IsBuildInfoAddress(std::string_view address)
{
    // A search within the address, not a comparison, since a package name may precede the page
    // name and the query follows it.
    return Contains(address, s_versionPage);
}

std::optional<BuildInfoBackground> VersionServer::ReadBuildInfo(std::string_view answer)
{
    std::optional<BuildInfoBackground> info = ReadAnswer<BuildInfoBackground>(answer, s_versionPage);
    if (info)
    {
        info->UpdateUrl = Utility::Path::GetRegularPathOfEscape(info->UpdateUrl);
        info->DownloadUrl = Utility::Path::GetRegularPathOfEscape(info->DownloadUrl);
    }
    return info;
}

std::optional<VersionInfo> VersionServer::ReadRemoteRecord(std::string_view answer)
{
    std::optional<VersionInfo> record = ReadAnswer<VersionInfo>(answer, s_versionName);
    // A record without a game version is still accepted; NoVersion stands in for the empty text.
    if (record && record->GameVersion.empty())
    {
        GMDebug::LogWarning("[CheckVersion] RemoteVersionInfo.GameVersion is Empty !!!");
        record->GameVersion = VersionInfo::NoVersion;
    }
    return record;
}

std::int32_t VersionServer::ResourceVersionOf(const BuildInfoBackground& info)
{
    // With 0, a local resource version of 12 counts as the newer one, so IsHotUpdateDue answers
    // no.
    return ParseInt(info.resourcesVersion).value_or(0);
}

} // namespace Zulmar
