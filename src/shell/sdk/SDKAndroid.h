#pragma once

#include "engine/java/JavaObject.h"
#include "shell/sdk/SDKInterface.h"

namespace Zulmar
{

/// Reaches the SDK through the methods of the application's current activity. A failure is logged, and only that of
/// JoinQQ reaches the caller.
class SDKAndroid : public SDKInterface
{
public:
    void Start() override;
    void InitSDK() override;
    void Login() override;
    void Logout() override;
    void Pay(const PayParams& payParams) override;
    void EnterGame(const RoleParams& roleParams) override;
    void UpdateRoleInfo(const RoleParams& roleParams) override;
    void SwitchLogin() override;
    void SdkReport(const std::string& methodName, const std::string& jsonData) override;
    void UpdateGameToTap(const std::string& url) override;
    void Exit() override;
    std::string GetDeviceImei() override;
    bool JoinQQ(const std::string& qqKey) override;

    /// Calls a method of the activity that has no result.
    void Call(const std::string& funcName, const Engine::JavaArguments& args = {});

protected:
    /// The activity. Empty before Start, and when it cannot be had.
    Engine::JavaObject jo;

private:
    bool HasActivityFor(const std::string& funcName) const;

    template <class T>
    T CallAndroidMethod(const std::string& method, const Engine::JavaArguments& args);
};

} // namespace Zulmar
