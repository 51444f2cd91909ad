#pragma once

#include "shell/sdk/SDKParams.h"

namespace Zulmar
{

/// A platform's way to the publisher's SDK. What a platform lacks does nothing. The SDK's answers do not come back
/// through here but reach SDKComponent by name. Main thread only.
class SDKInterface
{
public:
    virtual ~SDKInterface() = default;

    /// Before anything else.
    virtual void Start() {}
    virtual void InitSDK() {}
    virtual void Login() {}
    virtual void Logout() {}
    virtual void Pay(const PayParams& /*payParams*/) {}
    virtual void EnterGame(const RoleParams& /*roleParams*/) {}
    virtual void UpdateRoleInfo(const RoleParams& /*roleParams*/) {}
    virtual void SwitchLogin() {}
    virtual void SdkReport(const std::string& /*methodName*/, const std::string& /*jsonData*/) {}
    virtual void SdkLogReport(const std::string& /*eventName*/) {}

    /// Opens the store page of a new version.
    virtual void UpdateGameToTap(const std::string& /*url*/) {}
    virtual void Exit() {}
    virtual int GetDeviceTemperature() { return 0; }
    virtual std::string GetDeviceImei() { return {}; }
    virtual bool JoinQQ(const std::string& /*qqKey*/) { return false; }
};

/// The publisher has no SDK for this platform, so nothing is sent.
class SDKiOS : public SDKInterface
{
public:
    void Call(const std::string& /*funcName*/, const std::string& /*jsonParams*/) {}
};

/// Nor for the desktop.
class SDKWindow : public SDKInterface
{
};

} // namespace Zulmar
