/*
 * Brings the resources up to the remote version, or repairs them, and then moves on to
 * ProcedurePreload. The version list comes first, then a check counts the resources that differ,
 * and the download state runs only if that count is above zero. The states share
 * GameEntry::RemoteVersionInfo, which describes the target, and LocalVersionInfo, which takes its
 * values only when nothing is left to fetch. A failed list is requested again in place, while a
 * repeated resource download can lead back to the version check.
 */
#include "shell/startup/UpdateProcedures.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "framework/download/DownloadService.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/HandOverProcedures.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/StartupDialogs.h"
#include "shell/startup/UpdateResourceForm.h"
#include "shell/startup/VersionChecks.h"

namespace Zulmar
{

using namespace Engine;

ZULMAR_REGISTER_PROCEDURE(ProcedureUpdateVersion);
ZULMAR_REGISTER_PROCEDURE(ProcedureCheckResources);
ZULMAR_REGISTER_PROCEDURE(ProcedureUpdateResources);

namespace
{

/// False on a repair, which fetches none.
bool AdoptRemoteRecord()
{
    if (!GameEntry::RemoteVersionInfo.HasGameVersion())
        return false;
    GameEntry::LocalVersionInfo = GameEntry::RemoteVersionInfo;
    return true;
}

} // namespace

// Runs on entry and again as the retry action. It relies on an update prefix set earlier; the
// unpack states leave that prefix pointing at the package.
void ProcedureUpdateVersion::RequestList()
{
    Log::Info("[UpdateVersion] start Update version list from '" + GameEntry::Resource->updatePrefixUri + "' .");
    UpdateVersionList(GameEntry::RemoteVersionInfo, {{this, &ProcedureUpdateVersion::OnUpdateVersionListSuccess},
                                                     {this, &ProcedureUpdateVersion::OnUpdateVersionListFailure}});
}

void ProcedureUpdateVersion::OnUpdateVersionListSuccess(const std::string&, const std::string& downloadUri)
{
    ChangeOnNextUpdate<ProcedureCheckResources>();
    Log::Info("[UpdateVersion] Update version list from '" + downloadUri + "' success.");
}

void ProcedureUpdateVersion::OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage)
{
    ShowRetryOrQuit({this, &ProcedureUpdateVersion::RequestList});
    GMDebug::LogError(Format("[UpdateVersion] Update version list from '{0}' failure, error message is '{1}'.",
                             downloadUri, errorMessage));
}

void ProcedureCheckResources::Enter()
{
    using Framework::ResourceCheck;
    // The repair flag is read on entry, so it must be set before this state is reached.
    GameEntry::Resource->CheckResources({this, &ProcedureCheckResources::OnCheckResourcesComplete},
                                        ProcedureTools::DoneRepare ? ResourceCheck::Repair : ResourceCheck::Ordinary);
    GameEntry::StartupForm()->CheckResource();
}

void ProcedureCheckResources::OnCheckResourcesComplete(const Framework::ResourceCheckResult& result)
{
    GMDebug::Log(Format("[CheckResource] Check resources complete, {0} resources need to update, compressed length is "
                        "{1}, uncompressed length is {2}.",
                        result.updateCount, result.updateTotalCompressedLength, result.updateTotalLength));
    if (result.updateCount > 0)
    {
        TransferProcedure::LeaveCounts(Machine(), result);
        ChangeOnNextUpdate<ProcedureUpdateResources>();
        return;
    }
    // When nothing needs an update, the download state is skipped and its OnAllArrived with it, so
    // the new record is adopted here. A repair leaves the record as it was, and there is nothing
    // to save.
    if (AdoptRemoteRecord())
        SaveLocalVersion();
    ChangeOnNextUpdate<ProcedurePreload>();
}

ProcedureUpdateResources::ProcedureUpdateResources()
    : TransferProcedure({.start = "[UpdateResources] Start update resources...",
                         .complete = "[UpdateResources] Update resources complete with no errors.",
                         .completeWithErrors = "[UpdateResources] Update resources complete with errors.",
                         .strayStart = "[UpdateResources] Update resource '{0}' is invalid.",
                         .strayChange = "[UpdateResources] Update resource '{0}' is invalid. OnResourceUpdateChanged",
                         .straySuccess = "[UpdateResources] Update resource '{0}' is invalid. OnResourceUpdateSuccess",
                         .strayFailure = "[UpdateResources] Update resource '{0}' is invalid. OnResourceUpdateFailure",
                         .failure = "[UpdateResources] Update resource '{0}' failure from '{1}' with error message "
                                    "'{2}', retry count '{3}'.",
                         .writeStrayEnd = GMDebug::LogWarning,
                         .writeError = GMDebug::LogError})
{
}

void ProcedureUpdateResources::Enter()
{
    TransferProcedure::Enter();
    // The download starts only from the callback, so nothing is fetched before the network check
    // has answered.
    ProcedureTools::CheckNetwork({this, &ProcedureUpdateResources::OnCheckNewwork}, true);
}

// A second pass is a retry. It asks for the remote record again, in case a newer release has replaced this one.
void ProcedureUpdateResources::OnCheckNewwork(int count)
{
    // A count of 1 starts the download, and a count of 2 or more goes back to the version check.
    if (count >= 2)
        ChangeOnNextUpdate<ProcedureCheckUpdateVersion>();
    else
        StartUpdateResources();
}

// Shows sizes and speed in place of the percentage. The speed loses its fraction before it is
// formatted, so 1536.7 bytes per second is passed on as 1536.
std::string ProcedureUpdateResources::DescribeProgress(std::int64_t done, std::int64_t total, float) const
{
    const auto size = ProcedureTools::GetByteLengthString;
    return Format(StartupText("Update_13"), size(done), size(total),
                  size(TruncateToInt(GameEntry::Download->CurrentSpeed())));
}

void ProcedureUpdateResources::OnAllArrived()
{
    // Adopting must come before saving, or the file would keep the old version and the next start
    // would find the same update due. The result is ignored: after a repair, the unchanged local
    // record is saved again.
    AdoptRemoteRecord();
    SaveLocalVersion();
    ChangeOnNextUpdate<ProcedurePreload>();
}

void ProcedureUpdateResources::Retry()
{
    ProcedureTools::CheckNetwork({this, &ProcedureUpdateResources::OnCheckNewwork}, false);
}

} // namespace Zulmar
