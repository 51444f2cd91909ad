#pragma once

#include "engine/java/NamedCallReceiver.h"
#include "framework/core/Service.h"
#include "shell/sdk/SDKInterface.h"

#include <any>

namespace Zulmar
{

enum class ESDKLoginState
{
    None,
    Success,
    Failed
};

/// The game's front to the publisher's SDK. A request does nothing unless GameEntry::IsUseSDK is set, and goes nowhere
/// before InitSDK. The SDK answers later by calling the OnSDK methods by name, so it must know the name of this
/// component's object; each answer but the first becomes a game event.
class SDKComponent final : public Framework::Service, public Engine::NamedCallReceiver
{
public:
    /// What a log line may show of a login answer, which holds the player's credentials.
    static std::string HideSecret(std::string_view result);

    void DeclareFields(Engine::Fields& fields) override;

    /// Forgets the answers. It makes no bridge.
    void Init();

    /// Makes a new bridge and initialises the SDK through it.
    void InitSDK();
    void ClearLoginResult();
    void ShutDown();

    void Login();
    void Logout();
    void SwitchLogin();
    void Exit();
    void Pay(const PayParams& payParams);

    /// Neither report is made in review mode.
    void EnterGame(const RoleParams& roleParams);
    void UpdateRoleInfo(const RoleParams& roleParams);

    void SdkReport(const std::string& methodName, const std::string& jsonData);
    void SdkLogReport(const std::string& eventName);
    void UpdateGameToTap(const std::string& url);
    int GetDeviceTemperature();
    std::string GetDeviceImei();

    void OnSDKInit(const std::string& result);

    /// An empty answer is a failed login, and any other a successful one.
    void OnSDKLogin(const std::string& result);
    void OnSDKLogout(const std::string& result);
    void OnSDKExit(const std::string& result);
    void OnSDKPay(const std::string& result);
    void OnSDKEnterGame(const std::string& result);
    void OnSDKUpdateRoleInfo(const std::string& result);

    /// Empty until the SDK has answered.
    const std::string& InitResult() const { return m_initResult; }
    const std::string& LoginResult() const { return m_loginResult; }
    ESDKLoginState LoginState() const { return m_loginState; }

    /// The bridge, from InitSDK to ShutDown.
    std::unique_ptr<SDKInterface> Current;

    /// Whether ShutDown logs the player out.
    bool NeedLogout = false;

    /// Set by every payment that reaches a bridge; clearing it is the game's business.
    bool IsOpenPay = false;

    /// Real seconds since start-up.
    float LastPayTime = 0;

    /// For the game's use.
    std::vector<std::string> PayResults;

private:
    bool OnNamedCall(std::string_view method, const std::string& text) override;

    /// Logs a request when the SDK is used, and answers whether there is a bridge to take it.
    bool Accept(std::string_view logLine) const;
    void Announce(int eventId, std::any userData);

    std::string m_initResult;
    std::string m_loginResult;
    ESDKLoginState m_loginState = ESDKLoginState::None;
};

} // namespace Zulmar
