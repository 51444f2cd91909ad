/*
 * Ties each start-up record to the keys of its stored form. The quoted keys are the format itself:
 * a member can be renamed freely, but a changed key no longer matches existing files or the
 * server's answers.
 */
#include "shell/core/Records.h"

#include "engine/io/Fields.h"

namespace Zulmar
{

void VersionInfo::DeclareFields(Engine::Fields& fields)
{
    fields.Add("GameVersion", GameVersion).Add("InternalResourceVersion", InternalResourceVersion);
    fields.Add("VersionListLength", VersionListLength).Add("VersionListHashCode", VersionListHashCode);
    fields.Add("VersionListZipLength", VersionListZipLength).Add("VersionListZipHashCode", VersionListZipHashCode);
    fields.Add("VersionDatetime", VersionDatetime);
}

void ServerData::DeclareFields(Engine::Fields& fields)
{
    fields.Add("ip", ip).Add("port", port).Add("type", type).Add("versionUrl", versionUrl);
}

void IpConfig::DeclareFields(Engine::Fields& fields)
{
    // The elements are ServerData records, which declare their own keys above.
    fields.Add("ipConfig", ipConfig);
}

void BuildInfoBackground::DeclareFields(Engine::Fields& fields)
{
    // resourcesVersion is text here, unlike the integer InternalResourceVersion of VersionInfo, so
    // comparing them takes a conversion.
    fields.Add("CurrentVersion", CurrentVersion).Add("resourcesVersion", resourcesVersion);
    fields.Add("UpdateUrl", UpdateUrl).Add("DownloadUrl", DownloadUrl);
    fields.Add("Verify", Verify).Add("DownloadTip", DownloadTip);
}

} // namespace Zulmar
