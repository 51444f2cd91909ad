/*
 * Passes SDK requests on to Java methods of the current activity, which Start fetches into `jo`.
 * Requests without a result go through Call, which logs a missing activity or a Java error and
 * returns normally. GetDeviceImei has its own handling because it needs a result, and JoinQQ goes
 * through CallAndroidMethod, which catches nothing. Start must come before the other calls, which
 * otherwise reach no Java method.
 */
#include "shell/sdk/SDKAndroid.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Fields.h"
#include "engine/java/JavaBridge.h"
#include "shell/core/GMDebug.h"

using namespace Engine;

namespace Zulmar
{

template <class T>
T SDKAndroid::CallAndroidMethod(const std::string& method, const JavaArguments& args)
{
    Log::Error("CallAndroidMethod " + method);
    // Without an activity the result is a default value, which is false for JoinQQ. A Java error
    // passes to the caller.
    return jo ? jo.Call<T>(method, args) : T();
}

void SDKAndroid::Start()
{
    try
    {
        // The activity is read once and kept. If this fails, `jo` is left as it was, so on a new
        // object later requests find it empty.
        jo = JavaClass(JavaBridge::PlayerClass).StaticField("currentActivity");
    }
    catch (const Error& error)
    {
        GMDebug::Error(" JavaClass 不存在");
        Log::Warning(error.what());
    }
}

void SDKAndroid::InitSDK()
{
    Call("initSdk");
}

void SDKAndroid::Login()
{
    Call("login");
}

void SDKAndroid::Logout()
{
    Call("logout");
}

void SDKAndroid::Pay(const PayParams& payParams)
{
    // The whole record travels as a single argument, so the Java method takes one parameter
    // however many fields there are.
    Call("pay", {WriteRecord(payParams)});
}

void SDKAndroid::EnterGame(const RoleParams& roleParams)
{
    Call("enterGame", {WriteRecord(roleParams)});
}

void SDKAndroid::UpdateRoleInfo(const RoleParams& roleParams)
{
    Call("updateRole", {WriteRecord(roleParams)});
}

void SDKAndroid::SwitchLogin()
{
    Call("switchLogin");
}

void SDKAndroid::SdkReport(const std::string& methodName, const std::string& jsonData)
{
    // `methodName` is only an argument here. The Java method called is always sdkReport.
    Call("sdkReport", {methodName, jsonData});
}

void SDKAndroid::UpdateGameToTap(const std::string& url)
{
    Call("updateGameToTap", {url});
}

void SDKAndroid::Exit()
{
    Call("exit");
}

std::string SDKAndroid::GetDeviceImei()
{
    const std::string funcName = "GetDeviceIMEI";
    try
    {
        // This is a static method, so it is called on the activity's class and not on the
        // activity. A missing activity or a Java error both end in the empty string below.
        if (HasActivityFor(funcName))
            return jo.Class().CallStatic<std::string>(funcName);
    }
    catch (const JavaError& error)
    {
        GMDebug::Error(Format("Zulmar.SDKAndroid   {0}", error.what()));
    }
    return {};
}

bool SDKAndroid::JoinQQ(const std::string& qqKey)
{
    Log::Error("override bool JoinQQ, key：");
    return CallAndroidMethod<bool>("joinQQGroup", {qqKey});
}

// `funcName` is resolved at run time, so a name that does not match a Java method shows up only as
// a logged failure. Exceptions other than JavaError are not caught.
void SDKAndroid::Call(const std::string& funcName, const JavaArguments& args)
{
    try
    {
        if (HasActivityFor(funcName))
            jo.Call(funcName, args);
    }
    catch (const JavaError& error)
    {
        GMDebug::Error(Format("[SDKAndroid] Call {0} failed ! {1}", funcName, error.what()));
    }
}

// Logs the missing activity itself, so callers need only skip their call.
bool SDKAndroid::HasActivityFor(const std::string& funcName) const
{
    if (!jo)
        GMDebug::Error("调用函数不存在 " + funcName);
    return static_cast<bool>(jo);
}

} // namespace Zulmar
