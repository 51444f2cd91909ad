/*
 * Leads the start of the game from the server's build info to a forced update, a version list
 * update, a resource check or the preload. AcceptBuildInfo stores the build info in GameEntry and
 * judges the game version; DecideHotUpdate and the steps after it read that stored copy, so it has
 * to be there first. A due hot update fetches the remote record, by which OnRemoteRecord picks the
 * next procedure. With no update due and no repair done, the installed resources are checked, and
 * that check can still lead back to a hot update.
 */
#include "shell/startup/VersionCheckProcedure.h"

#include "engine/base/Format.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/HandOverProcedures.h"
#include "shell/startup/ProcedureForceToUpdate.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/StartupDialogs.h"
#include "shell/startup/UpdateProcedures.h"
#include "shell/startup/VersionServer.h"

namespace Zulmar
{

using namespace Engine;

namespace
{

// Below 0 when the local game is older than the server's, 0 when they are equal.
int CompareLocalGameVersion(const BuildInfoBackground& info)
{
    return ProcedureTools::CompareVersion(GameEntry::LocalVersionInfo.GameVersion, info.CurrentVersion);
}

// A repair that finds the version list itself lost has nothing to check by, and takes the same version afresh.
bool IsHotUpdateDue(const BuildInfoBackground& info)
{
    const std::int32_t local = GameEntry::LocalVersionInfo.InternalResourceVersion;
    const std::int32_t remote = VersionServer::ResourceVersionOf(info);
    // Hot updates stay within one game version. With local resources 12 and remote 15 an update is
    // due; with 15 and 12 it is not.
    if (CompareLocalGameVersion(info) != 0 || local > remote)
        return false;
    // With 12 on both sides, only a repair can make it due, and the version list is looked at
    // last, once there is an address to fetch it from.
    return local < remote ||
           (ProcedureTools::DoneRepare && !info.UpdateUrl.empty() &&
            GameEntry::Resource->CheckVersionList(local) == Framework::CheckVersionListResult::NeedUpdate);
}

void LogDueUpdate(std::string_view pattern, const BuildInfoBackground& info, std::string_view newestGameVersion)
{
    const VersionInfo& local = GameEntry::LocalVersionInfo;
    GMDebug::Log(Format(pattern, local.GameVersion, local.InternalResourceVersion, newestGameVersion,
                        VersionServer::ResourceVersionOf(info)));
}

} // namespace

// This is also the retry of ShowBuildInfoFailure. The address is built anew on each call, so a
// retry carries a fresh time.
void VersionCheckProcedure::RequestBuildInfo()
{
    const std::string address = VersionServer::BuildInfoAddress();
    GMDebug::Log(Format("{0}{1}", m_lines.buildInfoRequest, address));
    Request(address);
}

void VersionCheckProcedure::ShowBuildInfoFailure(const std::string& address)
{
    ShowRetryOrQuit({this, &VersionCheckProcedure::RequestBuildInfo});
    GMDebug::LogError("[CheckVersion] RequestBuildInfoBackgroundFail : " + address);
}

bool VersionCheckProcedure::AcceptBuildInfo(const BuildInfoBackground& info)
{
    GMDebug::Log("[CheckVersion] updateUrl : " + info.UpdateUrl);
    GMDebug::Log("[CheckVersion] downloadUrl : " + info.DownloadUrl);
    GameEntry::BackgroundBuildInfo = info;
    // A local game newer than the server's may go on too, but IsHotUpdateDue then refuses it a hot
    // update, since it asks for equal versions.
    if (CompareLocalGameVersion(info) >= 0)
        return true;

    if (info.DownloadUrl.empty())
    {
        ShowBuildInfoFailure(info.DownloadUrl);
        GMDebug::LogError(m_lines.noDownloadUrl);
        return false;
    }
    Machine().SetData(ProcedureForceToUpdate::AppUrlKey, info.DownloadUrl);
    ChangeOnNextUpdate<ProcedureForceToUpdate>();
    LogDueUpdate("[CheckVersion] 强更 当前版本：{0}({1}) 最新版本：{2}({3})", info, info.CurrentVersion);
    return false;
}

void VersionCheckProcedure::DecideHotUpdate()
{
    const BuildInfoBackground& info = GameEntry::BackgroundBuildInfo.value();
    if (IsHotUpdateDue(info))
        StartHotUpdate();
    else if (ProcedureTools::DoneRepare)
    {
        // No remote record is fetched on this way, so OnRemoteRecord does not set the prefix and
        // it is set here. An empty address leaves the old prefix in place.
        if (!info.UpdateUrl.empty())
            GameEntry::Resource->updatePrefixUri = info.UpdateUrl;
        ChangeOnNextUpdate<ProcedureCheckResources>();
    }
    else
        CheckInstalledResources();
}

// A retry after a failed fetch goes to RequestRemoteRecord and not here, so the line of the due
// update is not logged again.
void VersionCheckProcedure::StartHotUpdate()
{
    RequestRemoteRecord();
    const BuildInfoBackground& info = GameEntry::BackgroundBuildInfo.value();
    LogDueUpdate("[CheckVersion] 热更 当前版本：{0}({1}) 最新版本：{2}({3})", info,
                 m_lines.hotUpdateRepeatsGameVersion ? GameEntry::LocalVersionInfo.GameVersion : info.CurrentVersion);
}

void VersionCheckProcedure::RequestRemoteRecord()
{
    const std::string address = VersionServer::RemoteRecordAddress(GameEntry::BackgroundBuildInfo.value().UpdateUrl);
    GMDebug::Log(Format("{0}{1}", m_lines.recordRequest, address));
    Request(address);
}

void VersionCheckProcedure::OnRemoteRecord(const std::string& address, std::string_view text)
{
    const std::optional<VersionInfo> record = VersionServer::ReadRemoteRecord(text);
    if (!record)
    {
        ShowRemoteRecordFailure(address);
        return;
    }
    Framework::ResourceService& resources = *GameEntry::Resource;
    resources.updatePrefixUri = GameEntry::BackgroundBuildInfo.value().UpdateUrl;
    // The list is checked against the record's own resource version, not the build info's, which
    // only decided that the record was worth fetching.
    const bool needsList =
        resources.CheckVersionList(record->InternalResourceVersion) == Framework::CheckVersionListResult::NeedUpdate;
    if (needsList)
        ChangeOnNextUpdate<ProcedureUpdateVersion>();
    else
        ChangeOnNextUpdate<ProcedureCheckResources>();
    // The change of procedure waits for the next update, so the record is in place before the
    // procedure chosen above begins.
    GameEntry::RemoteVersionInfo = *record;
    GMDebug::Log(Format("[CheckVersion] checkResult:{0} , gameUpdateUrl : {1}",
                        needsList ? "UpdateVersion" : "CheckResource", resources.updatePrefixUri));
}

void VersionCheckProcedure::ShowRemoteRecordFailure(const std::string& address)
{
    ShowRetryOrQuit({this, &VersionCheckProcedure::RequestRemoteRecord});
    GMDebug::LogError(Format("{0}{1}", m_lines.recordFailure, address));
}

void VersionCheckProcedure::CheckInstalledResources()
{
    // The callback is virtual, so a derived class's override receives the result.
    GameEntry::Resource->CheckResources({this, &VersionCheckProcedure::OnCheckResourcesComplete});
}

// The version file lags when a run ended between installing an update and recording it, and is ahead when the stored
// list is lost and the package's stands in. The next hot update rewrites it; until then it is corrected in memory.
void VersionCheckProcedure::OnCheckResourcesComplete(const Framework::ResourceCheckResult&)
{
    std::int32_t& recorded = GameEntry::LocalVersionInfo.InternalResourceVersion;
    // If the record said 15 but only 12 can be loaded, while the server has 15, DecideHotUpdate
    // saw nothing due; with 12 written here, the test below starts the update. With no loadable
    // version the recorded number stays.
    recorded = GameEntry::Resource->LoadableVersion().value_or(recorded);
    // Review mode is tested first because no build info has been requested then, and value() must
    // not be reached.
    if (!GameEntry::IsVerify && IsHotUpdateDue(GameEntry::BackgroundBuildInfo.value()))
        StartHotUpdate();
    else
        ChangeOnNextUpdate<ProcedurePreload>();
}

} // namespace Zulmar
