/*
 * Takes the SDK through initialisation and login as a small state machine that Update polls. A
 * non-empty InitResult moves it from WaitInit to WaitLogin and starts the login; a non-empty
 * LoginResult moves it to None and on to the version check. Without the SDK, Enter goes to the
 * version check itself and the state stays None.
 */
#include "shell/startup/ProcedureSDKLogin.h"

#include "shell/core/GMDebug.h"
#include "shell/core/GameEntry.h"
#include "shell/sdk/SDKComponent.h"
#include "shell/startup/UpdateResourceForm.h"
#include "shell/startup/VersionChecks.h"

namespace Zulmar
{

ZULMAR_REGISTER_PROCEDURE(ProcedureSDKLogin);

void ProcedureSDKLogin::Enter()
{
    if (!GameEntry::IsUseSDK)
    {
        ToCheckUpdateVersion();
        return;
    }
    GameEntry::SDK->InitSDK();
    m_UseSDKState = EUseSDKState::WaitInit;
    GameEntry::StartupForm()->SetProgressBarVisible(false);
    // The button runs the same static method as the automatic login. It needs no change of state,
    // since Update goes on waiting for a LoginResult whichever call brings it.
    GameEntry::StartupForm()->ShowReloginButton(&DoSDKLogin);
}

void ProcedureSDKLogin::Update()
{
    if (m_UseSDKState == EUseSDKState::None)
        return;
    // Every frame, because the screen shows the bar again when its video starts.
    GameEntry::StartupForm()->SetProgressBarVisible(false);

    SDKComponent& sdk = *GameEntry::SDK;
    if (m_UseSDKState == EUseSDKState::WaitInit && !sdk.InitResult().empty())
    {
        GMDebug::Log("SDK Init 结果 " + sdk.InitResult());
        sdk.SdkReport("initialize", "");
        m_UseSDKState = EUseSDKState::WaitLogin;
        DoSDKLogin();
    }
    else if (m_UseSDKState == EUseSDKState::WaitLogin && !sdk.LoginResult().empty())
    {
        GMDebug::Log("SDK Login 结果 " + SDKComponent::HideSecret(sdk.LoginResult()));
        m_UseSDKState = EUseSDKState::None;
        ToCheckUpdateVersion();
    }
}

void ProcedureSDKLogin::DoSDKLogin()
{
    GameEntry::SDK->Login();
    GameEntry::SDK->SdkLogReport("PlayerStartLogin");
}

void ProcedureSDKLogin::ToCheckUpdateVersion()
{
    Machine().ChangeState<ProcedureCheckUpdateVersion>();
    GameEntry::StartupForm()->SetProgressBarVisible(true);
    GameEntry::StartupForm()->HideReloginButton();
}

} // namespace Zulmar
