/*
 * Shows the player the local and the newest version, then opens the address of the new application
 * and quits. Enter takes the address from the machine's named data, so the procedure before must
 * have stored it under AppUrlKey, and GameEntry::BackgroundBuildInfo must hold a value by then.
 */
#include "shell/startup/ProcedureForceToUpdate.h"

#include "engine/base/Format.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/sdk/SDKComponent.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/StartupDialogs.h"

namespace Zulmar
{

using namespace Engine;

ZULMAR_REGISTER_PROCEDURE(ProcedureForceToUpdate);

namespace
{

/// The channel whose store is reached through the SDK.
constexpr int SdkStoreChannel = 1;

} // namespace

void ProcedureForceToUpdate::Enter()
{
    ForceToUpdateAppUrl = Machine().GetData<std::string>(AppUrlKey);
    const VersionInfo& local = GameEntry::LocalVersionInfo;
    const BuildInfoBackground& newest = GameEntry::BackgroundBuildInfo.value();
    ShowConfirmOrQuit(Format(StartupText("Update_4"),
                             Format("{0}.{1}", local.GameVersion, local.InternalResourceVersion),
                             Format("{0}.{1}", newest.CurrentVersion, newest.resourcesVersion)),
                      {this, &ProcedureForceToUpdate::OnConfirm});
}

void ProcedureForceToUpdate::OnConfirm()
{
    const bool isAndroid = Device::Current().platform == PlatformKind::Android;
    if (isAndroid)
        GMDebug::Log(Format("ProcedureForceToUpdate，GameEntry.Channel = {0}", GameEntry::Channel));

    // The SDK's store needs all three conditions. Any other case, such as Android with the SDK
    // switched off, opens the address through the device.
    if (isAndroid && GameEntry::Channel == SdkStoreChannel && GameEntry::IsUseSDK)
    {
        GMDebug::Log("客户端检测到整包更新，调用前往tap更新应用接口");
        // The SDK login, which would have made the bridge, comes later in the chain.
        GameEntry::SDK->InitSDK();
        // InitSDK has to come first, because this call goes through the bridge.
        GameEntry::SDK->UpdateGameToTap(ForceToUpdateAppUrl);
    }
    else
        Device::Current().openUrl(ForceToUpdateAppUrl);
    ProcedureTools::QuitGame();
}

} // namespace Zulmar
