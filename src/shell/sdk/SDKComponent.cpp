/*
 * Stands between the game and the SDK bridge in `Current`. Requests pass through Accept, which
 * logs them and checks for a bridge, and then go to the bridge. Answers arrive separately as calls
 * by name: OnNamedCall finds the matching OnSDK method, which stores the result or announces it as
 * a game event. InitSDK must run before any request can get through, and ShutDown takes the bridge
 * away again.
 */
#include "shell/sdk/SDKComponent.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Fields.h"
#include "shell/core/GMDebug.h"
#include "shell/core/GMNotification.h"
#include "shell/core/GameEntry.h"
#include "shell/sdk/SDKAndroid.h"

using namespace Engine;

namespace Zulmar
{

ENGINE_REGISTER_TYPE(SDKComponent);

// Shows only the length, so "abcde" is logged as "<5 characters>". An empty answer stays empty,
// which keeps a failed login recognisable in the log.
std::string SDKComponent::HideSecret(std::string_view result)
{
    return result.empty() ? "" : Format("<{0} characters>", Utf16Length(result));
}

void SDKComponent::DeclareFields(Fields& fields)
{
    fields.Add("NeedLogout", NeedLogout);
}

void SDKComponent::Init()
{
    m_initResult.clear();
    m_loginResult.clear();
}

void SDKComponent::InitSDK()
{
    if (!GameEntry::IsUseSDK)
    {
        GMDebug::Log("不使用sdk");
        return;
    }
    // A second call replaces the bridge and destroys the earlier one.
    Current = std::make_unique<SDKAndroid>();
    // Start fetches the activity on which InitSDK then calls its method, so the order matters.
    Current->Start();
    GMDebug::Log("SDKComponent InitSDK");
    Current->InitSDK();
}

// Result and state are reset together, so LoginState never reports a success whose result was
// cleared here.
void SDKComponent::ClearLoginResult()
{
    GMDebug::Log("SDKComponent ClearLoginResult");
    m_loginResult.clear();
    m_loginState = ESDKLoginState::None;
}

void SDKComponent::ShutDown()
{
    if (!GameEntry::IsUseSDK)
        return;
    // Logging out needs the bridge, so it must come before the reset. It is skipped unless the
    // last login answer was a success.
    if (NeedLogout && m_loginState == ESDKLoginState::Success)
        Logout();
    Current.reset();
    Init();
}

void SDKComponent::Login()
{
    if (Accept("SDKComponent Login"))
        Current->Login();
}

void SDKComponent::Logout()
{
    if (Accept("SDKComponent Logout"))
        Current->Logout();
}

void SDKComponent::SwitchLogin()
{
    if (Accept("SDKComponent SwitchLogin"))
        Current->SwitchLogin();
}

void SDKComponent::Exit()
{
    if (Accept("SDKComponent Exit"))
        Current->Exit();
}

void SDKComponent::Pay(const PayParams& payParams)
{
    if (!Accept("SDKComponent Pay"))
        return;
    // Set only after Accept, so a refused payment changes nothing, and before the bridge is
    // called, so both values are in place should an answer arrive during the call.
    IsOpenPay = true;
    LastPayTime = Time::UnscaledTime();
    Current->Pay(payParams);
}

void SDKComponent::EnterGame(const RoleParams& roleParams)
{
    // Review mode is tested first, so there the request does not even leave a log line.
    if (!GameEntry::IsVerify && Accept("SDKComponent EnterGame "))
        Current->EnterGame(roleParams);
}

void SDKComponent::UpdateRoleInfo(const RoleParams& roleParams)
{
    if (!GameEntry::IsVerify && Accept("SDKComponent UpdateRoleInfo"))
        Current->UpdateRoleInfo(roleParams);
}

void SDKComponent::SdkReport(const std::string& methodName, const std::string& jsonData)
{
    if (Accept("SDKComponent SdkReport：" + methodName + " - " + jsonData))
        Current->SdkReport(methodName, jsonData);
}

void SDKComponent::SdkLogReport(const std::string& eventName)
{
    if (Accept("SDKComponent SdkLogReport"))
        Current->SdkLogReport(eventName);
}

void SDKComponent::UpdateGameToTap(const std::string& url)
{
    if (Accept("SDKComponent UpdateGameToTap"))
        Current->UpdateGameToTap(url);
}

int SDKComponent::GetDeviceTemperature()
{
    // Without a bridge the answer is 0.
    return Accept("SDKComponent GetDeviceTemperature") ? Current->GetDeviceTemperature() : 0;
}

std::string SDKComponent::GetDeviceImei()
{
    return Accept("SDKComponent GetDeviceImei") ? Current->GetDeviceImei() : "";
}

// Only stores the answer and announces no event, so the game has to look at InitResult.
void SDKComponent::OnSDKInit(const std::string& result)
{
    GMDebug::Log("SDK初始化回调" + result);
    m_initResult = result;
}

void SDKComponent::OnSDKLogin(const std::string& result)
{
    GMDebug::Log("SDK登录回调" + HideSecret(result));
    // Result and state are stored before the event goes out, so a listener that asks LoginResult
    // or LoginState sees the new login.
    m_loginResult = result;
    m_loginState = result.empty() ? ESDKLoginState::Failed : ESDKLoginState::Success;
    Announce(GMEventID::OnSDKLogin, result);
}

void SDKComponent::OnSDKLogout(const std::string& result)
{
    GMDebug::Log("SDK登出回调" + result);
    // Cleared before the event, so listeners already find the player logged out. The event itself
    // carries no data, and `result` appears only in the log.
    ClearLoginResult();
    Announce(GMEventID::OnSDKLogout, {});
}

void SDKComponent::OnSDKExit(const std::string& result)
{
    GMDebug::Log("SDK退出回调 " + result);
    Announce(GMEventID::OnSDKExit, result);
}

void SDKComponent::OnSDKPay(const std::string& result)
{
    GMDebug::Log("SDK支付回调 " + result);
    // The answer goes out only as an event. It is not added to PayResults, and IsOpenPay stays
    // set.
    Announce(GMEventID::OnSDKPay, result);
}

void SDKComponent::OnSDKEnterGame(const std::string& result)
{
    GMDebug::Log("SDK进入游戏回调" + result);
    Announce(GMEventID::OnSDKEnterGame, result);
}

void SDKComponent::OnSDKUpdateRoleInfo(const std::string& result)
{
    GMDebug::Log("SDK更新角色信息回调" + result);
    Announce(GMEventID::OnSDKUpdateRole, result);
}

bool SDKComponent::OnNamedCall(std::string_view method, const std::string& text)
{
    // A new answer method needs a row here, or calls to it by name are not recognised. The names
    // are compared exactly, including case.
    static constexpr std::pair<std::string_view, void (SDKComponent::*)(const std::string&)> Answers[] = {
        {"OnSDKInit", &SDKComponent::OnSDKInit},
        {"OnSDKLogin", &SDKComponent::OnSDKLogin},
        {"OnSDKLogout", &SDKComponent::OnSDKLogout},
        {"OnSDKExit", &SDKComponent::OnSDKExit},
        {"OnSDKPay", &SDKComponent::OnSDKPay},
        {"OnSDKEnterGame", &SDKComponent::OnSDKEnterGame},
        {"OnSDKUpdateRoleInfo", &SDKComponent::OnSDKUpdateRoleInfo}};
    for (const auto& [name, answer] : Answers)
        if (name == method)
        {
            (this->*answer)(text);
            return true;
        }
    // Tells the caller that the name belongs to no answer of this component.
    return false;
}

bool SDKComponent::Accept(std::string_view logLine) const
{
    if (!GameEntry::IsUseSDK)
        return false;
    // Logged before the bridge is tested, so a request made too early, before InitSDK, still
    // leaves a trace.
    GMDebug::Log(logLine);
    return Current != nullptr;
}

// A string answer is held in the std::any as its own std::string copy, so a listener must cast to
// std::string. After a logout the std::any is empty, and such a cast would fail.
void SDKComponent::Announce(int eventId, std::any userData)
{
    GMNotification::PushNow(Ref<SDKComponent>(this), eventId, std::move(userData));
}

} // namespace Zulmar
