/*
 * Gives the startup's three version checks their entry steps and routes each web answer or failure
 * to the decisions inherited from VersionCheckProcedure. The first check fetches the build info
 * and goes on to the SDK login. The second fetches no build info: it relies on the copy already
 * stored in GameEntry and requests at most the remote record. The third makes both requests in
 * turn, so it tells the answers apart by their address.
 */
#include "shell/startup/VersionChecks.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/ProcedureSDKLogin.h"
#include "shell/startup/UpdateResourceForm.h"
#include "shell/startup/VersionServer.h"

namespace Zulmar
{

using namespace Engine;

ZULMAR_REGISTER_PROCEDURE(ProcedureCheckForceUpdateVersion);
ZULMAR_REGISTER_PROCEDURE(ProcedureCheckUpdateVersion);
ZULMAR_REGISTER_PROCEDURE(ProcedureCheckVersion);

namespace
{

// All three procedures log answers with this line, so the name in it does not tell which one was
// running.
constexpr std::string_view AnswerLine = "ProcedureCheckVersion OnWebRequestSuccess :{0}";
constexpr std::string_view RequestFailureLine = "ProcedureCheckVersion OnWebRequestFailure {0} {1}";

} // namespace

// The record's log lines stay empty, since this procedure never requests the remote record.
ProcedureCheckForceUpdateVersion::ProcedureCheckForceUpdateVersion()
    : VersionCheckProcedure({.buildInfoRequest = "[CheckVersion] RequestVersionInfo : ",
                             .noDownloadUrl = "请求 Force Update AppUrl失败, AppUrl is Empty !!!"})
{
}

void ProcedureCheckForceUpdateVersion::Enter()
{
    VersionCheckProcedure::Enter();
    // The second check does not bind the resource manager itself; it comes after this one.
    GameEntry::Resource->BindResourceManager();
    if (GameEntry::IsVerify)
        ChangeOnNextUpdate<ProcedureSDKLogin>();
    else
        RequestBuildInfo();
}

void ProcedureCheckForceUpdateVersion::OnAnswer(const std::string& address, std::string_view text)
{
    GMDebug::LogError(Format(AnswerLine, text));
    // An answer from any other address is logged above and then dropped.
    if (!VersionServer::IsBuildInfoAddress(address))
        return;
    const std::optional<BuildInfoBackground> info = VersionServer::ReadBuildInfo(text);
    if (!info)
        ShowBuildInfoFailure(address);
    else if (AcceptBuildInfo(*info))
        ChangeOnNextUpdate<ProcedureSDKLogin>();
}

void ProcedureCheckForceUpdateVersion::OnRequestFailure(const std::string& address, const std::string& errorMessage)
{
    if (VersionServer::IsBuildInfoAddress(address))
        ShowBuildInfoFailure(address);
    GMDebug::LogError(Format(RequestFailureLine, errorMessage, address));
}

// The build info's log lines stay empty, since this procedure calls neither RequestBuildInfo nor
// AcceptBuildInfo.
ProcedureCheckUpdateVersion::ProcedureCheckUpdateVersion()
    : VersionCheckProcedure({.recordRequest = "[CheckVersion] RequestRemoteVersionInfo : ",
                             .recordFailure = "[CheckVersion] ShowRequestVersionInfoFail : ",
                             .hotUpdateRepeatsGameVersion = true})
{
}

void ProcedureCheckUpdateVersion::Enter()
{
    VersionCheckProcedure::Enter();
    if (GameEntry::IsVerify)
    {
        // This works without build info, because in review mode OnCheckResourcesComplete goes to
        // the preload without reading any.
        CheckInstalledResources();
        return;
    }
    GameEntry::StartupForm()->CheckVersion();
    // The decision can be made at once on entry, as the build info is stored already. A request
    // follows only if a hot update is due.
    DecideHotUpdate();
}

void ProcedureCheckUpdateVersion::OnAnswer(const std::string& address, std::string_view text)
{
    GMDebug::Log(Format(AnswerLine, text));
    // The address needs no test, because the remote record is the only thing requested here. It is
    // passed on for the failure log.
    OnRemoteRecord(address, text);
}

void ProcedureCheckUpdateVersion::OnRequestFailure(const std::string& address, const std::string& errorMessage)
{
    GMDebug::LogError(Format("ProcedureCheckUpdateVersion OnWebRequestFailure {0} {1}", errorMessage, address));
    ShowRemoteRecordFailure(address);
}

void ProcedureCheckUpdateVersion::OnCheckResourcesComplete(const Framework::ResourceCheckResult& result)
{
    // The base class picks the next step first; the counts are only logged and have no say in it.
    VersionCheckProcedure::OnCheckResourcesComplete(result);
    GMDebug::Log(Format("[CheckVersion] 检查了当前版本资源：movedCount={0} removedCount={1} ", result.movedCount,
                        result.removedCount) +
                 Format("updateCount={0} updateTotalLength={1} updateTotalCompressedLength={2}", result.updateCount,
                        result.updateTotalLength, result.updateTotalCompressedLength));
}

ProcedureCheckVersion::ProcedureCheckVersion()
    : VersionCheckProcedure({.buildInfoRequest = "[CheckVersion] RequestUpdateInfo : ",
                             .recordRequest = "[CheckVersion] RequestVersionInfo : ",
                             .recordFailure = "[CheckVersion] RequestVersionInfoFail : ",
                             .noDownloadUrl = "请求 CDN 的AppUrl失败, AppUrl is Empty !!!"})
{
}

void ProcedureCheckVersion::Enter()
{
    VersionCheckProcedure::Enter();
    GameEntry::Resource->BindResourceManager();
    if (GameEntry::IsVerify)
    {
        CheckInstalledResources();
        return;
    }
    GameEntry::StartupForm()->CheckVersion();
    RequestBuildInfo();
}

void ProcedureCheckVersion::OnAnswer(const std::string& address, std::string_view text)
{
    GMDebug::LogError(Format(AnswerLine, text));
    // Whatever is not the build info page is taken for the remote record, the only other request
    // this procedure makes.
    if (!VersionServer::IsBuildInfoAddress(address))
    {
        OnRemoteRecord(address, text);
        return;
    }
    std::optional<BuildInfoBackground> info = VersionServer::ReadBuildInfo(text);
    if (!info)
    {
        ShowBuildInfoFailure(address);
        return;
    }
    // RemoteRecordAddress appends the file name itself, so "res/VersionInfo.json" is cut to "res"
    // here; otherwise the name would stand in the address twice. This must come before
    // AcceptBuildInfo, which stores the copy that later steps read.
    info->UpdateUrl = ReplaceAll(info->UpdateUrl, Format("/{0}", VersionServer::s_versionName), "");
    if (AcceptBuildInfo(*info))
        DecideHotUpdate();
}

void ProcedureCheckVersion::OnRequestFailure(const std::string& address, const std::string& errorMessage)
{
    // The address picks the dialog, and with it which of the two requests a retry repeats.
    if (VersionServer::IsBuildInfoAddress(address))
        ShowBuildInfoFailure(address);
    else
        ShowRemoteRecordFailure(address);
    GMDebug::LogError(Format(RequestFailureLine, errorMessage, address));
}

} // namespace Zulmar
