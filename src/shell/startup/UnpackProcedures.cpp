/*
 * Unpacks the packaged resources into the writable folder when no local version record was read or
 * it is older than the packaged one. Control passes through four states: compare the records,
 * clear the folder and copy the version list, count what remains, copy it. They share
 * GameEntry::LocalVersionInfo, which takes the packaged values in memory at the start but is saved
 * only after the last step that is needed. Callbacks choose the next state with
 * ChangeOnNextUpdate, except in the copying state, which leaves from its own Update.
 */
#include "shell/startup/UnpackProcedures.h"

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/http/Address.h"
#include "engine/io/Fields.h"
#include "framework/resource/ResourceService.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/core/Utility.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/StartupDialogs.h"
#include "shell/startup/UpdateResourceForm.h"
#include "shell/startup/VersionChecks.h"

namespace Zulmar
{

using namespace Engine;

ZULMAR_REGISTER_PROCEDURE(ProcedureStreamingAssetsCheckVersion);
ZULMAR_REGISTER_PROCEDURE(ProcedureStreamingAssetsUpdateVersion);
ZULMAR_REGISTER_PROCEDURE(ProcedureStreamingAssetsCheckResources);
ZULMAR_REGISTER_PROCEDURE(ProcedureStreamingAssetsUpdateResources);

namespace
{

// A malformed record is caught here, so OnAnswer gets a default VersionInfo to compare and not an
// exception.
VersionInfo ReadPackagedRecord(std::string_view encrypted)
{
    try
    {
        return ReadRecord<VersionInfo>(Utility::Resource::GetDeAESString(encrypted), Utility::Resource::VersionName());
    }
    catch (const FormatError&)
    {
        LogCurrentError("The packaged version record cannot be read");
        return {};
    }
}

} // namespace

// A difference in game version decides alone: local 1.2.0 with resource version 50 is old against
// 1.3.0 with 40. Between equal game versions, a lower resource version or an earlier datetime is
// enough by itself, so 40 against 42 is old, and so is 42 against 42 with an earlier datetime.
bool ProcedureStreamingAssetsCheckVersion::IsLocalUseOldVersion(const VersionInfo& localInfo,
                                                                const VersionInfo& remoteInfo)
{
    if (const int order = ProcedureTools::CompareVersion(localInfo.GameVersion, remoteInfo.GameVersion))
        return order < 0;
    return localInfo.InternalResourceVersion < remoteInfo.InternalResourceVersion ||
           localInfo.VersionDatetime < remoteInfo.VersionDatetime;
}

void ProcedureStreamingAssetsCheckVersion::Enter()
{
    GMDebug::LogError(Format("开始展开资源 t:{0}", Time::UnscaledTime()));
    RequestProcedure::Enter();
    GameEntry::StartupForm()->CheckLocalResource();

    const std::string address =
        PathToAddress(GameEntry::Resource->ReadOnlyPath() + "/" + Utility::Resource::VersionName());
    GMDebug::Log(Format("开始获取版本信息, path = {0} t:{1}", address, Time::UnscaledTime()));
    Request(address);
}

void ProcedureStreamingAssetsCheckVersion::OnAnswer(const std::string&, std::string_view text)
{
    VersionInfo& local = GameEntry::LocalVersionInfo;
    const VersionInfo packaged = ReadPackagedRecord(text);
    const bool isDue = !GameEntry::HasReadLocalVersion() || IsLocalUseOldVersion(local, packaged);
    if (isDue)
    {
        // Changes only the record in memory. The next state hands it to UpdateVersionList to
        // describe the list it wants, so it must be set before that state is entered.
        local = packaged;
        ChangeOnNextUpdate<ProcedureStreamingAssetsUpdateVersion>();
    }
    else
        ChangeOnNextUpdate<ProcedureCheckForceUpdateVersion>();
    GMDebug::Log(Format("检查本地版本信息结果, result = {0} version={1} ",
                        isDue ? "NeedUpdate" : "CheckForceUpdateVersion", local.GameVersion) +
                 Format("resVersion={0} t:{1}", local.InternalResourceVersion, Time::UnscaledTime()));
}

// A failed request offers no retry: the start-up goes on, with the local record and the writable
// folder untouched.
void ProcedureStreamingAssetsCheckVersion::OnRequestFailure(const std::string&, const std::string& errorMessage)
{
    ChangeOnNextUpdate<ProcedureCheckForceUpdateVersion>();
    GMDebug::Log(Format("Check version failure, error message is '{0}'.", errorMessage));
}

// Also serves as the retry action, so another attempt starts from an emptied folder and not from a
// partial copy.
void ProcedureStreamingAssetsUpdateVersion::CopyList()
{
    Framework::ResourceService& resources = *GameEntry::Resource;
    // Makes the package the download base. None of these four states puts another prefix back.
    resources.updatePrefixUri = PathToAddress(resources.ReadOnlyPath());
    // Has to come before the list is requested, or it could delete the list just copied.
    Utility::Path::ClearDirectory(Utility::Path::GetFullPath(resources.ReadWritePath()));
    UpdateVersionList(GameEntry::LocalVersionInfo,
                      {{this, &ProcedureStreamingAssetsUpdateVersion::OnUpdateVersionListSuccess},
                       {this, &ProcedureStreamingAssetsUpdateVersion::OnUpdateVersionListFailure}});
}

void ProcedureStreamingAssetsUpdateVersion::OnUpdateVersionListSuccess(const std::string& downloadPath,
                                                                       const std::string& downloadUri)
{
    GMDebug::Log(Format("Update version list from '{0}' to '{1}' success.", downloadUri, downloadPath));
    // With packed resources no copying state follows, so the record is saved here. In the other
    // case, saving now would mark the folder as current before its resources are in it.
    if (GameEntry::UsePackedResource)
    {
        SaveLocalVersion();
        ChangeOnNextUpdate<ProcedureCheckForceUpdateVersion>();
    }
    else
        ChangeOnNextUpdate<ProcedureStreamingAssetsCheckResources>();
}

void ProcedureStreamingAssetsUpdateVersion::OnUpdateVersionListFailure(const std::string& downloadUri,
                                                                       const std::string& errorMessage)
{
    GMDebug::LogWarning(
        Format("Update version list from {0} failure, error message is {1}", downloadUri, errorMessage));
    ShowRetryOrQuit({this, &ProcedureStreamingAssetsUpdateVersion::CopyList});
}

void ProcedureStreamingAssetsCheckResources::Enter()
{
    GameEntry::Resource->CheckResources({this, &ProcedureStreamingAssetsCheckResources::OnCheckResourcesComplete});
    GameEntry::StartupForm()->CheckResource();
}

void ProcedureStreamingAssetsCheckResources::OnCheckResourcesComplete(const Framework::ResourceCheckResult& result)
{
    GMDebug::Log(Format("Check resources complete, {0} resources need to update, ", result.updateCount) +
                 Format("compressed length is {0}, uncompressed length is {1}.", result.updateTotalCompressedLength,
                        result.updateTotalLength));
    if (result.updateCount > 0)
    {
        // Leaves the totals with the state machine for the copying state, so it must precede the
        // change.
        TransferProcedure::LeaveCounts(Machine(), result);
        ChangeOnNextUpdate<ProcedureStreamingAssetsUpdateResources>();
        return;
    }
    // With nothing to copy, the copying state and its OnAllArrived never run, so the record is
    // saved here.
    SaveLocalVersion();
    ChangeOnNextUpdate<ProcedureCheckVersion>();
}

ProcedureStreamingAssetsUpdateResources::ProcedureStreamingAssetsUpdateResources()
    : TransferProcedure({.start = "Start update resources...",
                         .complete = "Update resources complete with no errors.",
                         .completeWithErrors = "Update resources complete with errors.",
                         .strayStart = "Update resource {0} is invalid.",
                         .strayChange = "Update resource '{0}' is invalid.",
                         .straySuccess = "Update resource {0} is invalid.",
                         .strayFailure = "Update resource {0} is invalid.",
                         .failure = "Update resource {0} failure from {1} with error message {2}, retry count {3}.",
                         .writeStrayEnd = [](std::string_view line) { GMDebug::Log(line); },
                         .writeError = GMDebug::Error})
{
}

void ProcedureStreamingAssetsUpdateResources::Enter()
{
    TransferProcedure::Enter();
    // Cleared before the copy starts, because a true left by an earlier pass would make the first
    // Update leave at once.
    m_UpdateResourcesComplete = false;
    StartUpdateResources();
}

// The closing line comes with the change, a frame after the copy's own.
void ProcedureStreamingAssetsUpdateResources::Update()
{
    if (!m_UpdateResourcesComplete)
        return;
    GMDebug::Log(Format("展开资源完成 t:{0}", Time::UnscaledTime()));
    Machine().ChangeState<ProcedureCheckVersion>();
}

// Ignores the byte counts and gives the share as a percentage with two decimals: 0.4256 becomes
// 42.56.
std::string ProcedureStreamingAssetsUpdateResources::DescribeProgress(std::int64_t, std::int64_t, float progress) const
{
    return Format(StartupText("Update_10"), Format("{0:F2}", progress * 100));
}

void ProcedureStreamingAssetsUpdateResources::OnAllArrived()
{
    SaveLocalVersion();
    m_UpdateResourcesComplete = true;
}

} // namespace Zulmar
