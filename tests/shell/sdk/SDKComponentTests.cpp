/*
 * Checks that requests to the SDK component reach a sample Java class, and that its answers come
 * back as notifications and as login state. The fixture boots the shell and records the
 * notifications in `events`, while JavaSample records the calls on its side, so a test can compare
 * both ends. A test either calls InitWithJava or goes without the Java class to see how its
 * absence is handled. Answers are awaited by stepping frames before the events are looked at.
 */
#include "engine/base/Time.h"
#include "shell/core/GMNotification.h"
#include "shell/sdk/SDKAndroid.h"
#include "shell/sdk/SDKComponent.h"
#include "support/JavaSample.h"
#include "support/shell/ShellTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Zulmar;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace
{

class SDKComponentTest : public ShellTest
{
protected:
    SDKComponentTest()
    {
        // Boot has to come first, as the component is taken from GameEntry afterwards. The log is
        // cleared last, so a test sees only its own lines.
        Boot();
        sdk = GameEntry::SDK;
        GameEntry::IsUseSDK = true;
        GameEntry::IsVerify = false;
        // Relies on the ids being consecutive; those that the tests see run from 15 to 20.
        for (int id = GMEventID::OnSDKLogin; id <= GMEventID::OnSDKExit; ++id)
            GMNotification::AddNotification(id, {this, &SDKComponentTest::OnEvent});
        log.Clear();
    }

    void OnEvent(const std::any& sender, const Framework::GameEventArgs& e)
    {
        EXPECT_EQ(std::any_cast<Ref<SDKComponent>>(sender), sdk);
        const std::any& text = dynamic_cast<const GMEventArgs&>(e).UserData;
        // "(nothing)" marks an event without data, as distinct from one with an empty text, which
        // a failed login sends. Data of another type makes any_cast throw.
        events.emplace_back(e.Id(), text.has_value() ? std::any_cast<std::string>(text) : "(nothing)");
    }

    void InitWithJava()
    {
        // The sample class has to be in the project before InitSDK looks for it.
        JavaSample::AddTo(project);
        sdk->InitSDK();
    }

    [[nodiscard]] bool AwaitEvents(std::size_t count)
    {
        // `count` is the total since the test began, not the number of new events: a second login
        // waits for 2. The match is exact, so a surplus makes the wait run out.
        return StepUntil([&] { return events.size() == count; });
    }

    Ref<SDKComponent> sdk;
    std::vector<std::pair<int, std::string>> events;
};

TEST_F(SDKComponentTest, RequestsReachJavaAndItsAnswersBecomeEvents)
{
    // Unset fields are sent as empty strings, in this fixed order. The same text is expected in
    // the Java call and in event 18, so quotes and the emoji have to survive both directions.
    const std::string pay = R"({"orderId":"abc","goodName":"宝石 \"😀\"","amount":"","serverId":"","roleId":"",)"
                            R"("roleName":"","roleLevel":"","isFixed":"","extension":"","flag":"",)"
                            R"("payCallbackUrl":"","sku":"","ctext":""})";
    const std::string role = R"({"type":"","roleId":"","roleName":"","roleLevel":"","roleSex":"","serverId":"",)"
                             R"("serverName":"","goldNum":"","unionName":"","roleFight":"","mount":"","vipLevel":"",)"
                             R"("channelName":"","roleCreatTime":"","ext":""})";
    InitWithJava();
    // LastPayTime is 0 before any payment, so time has to move on first for the comparison below
    // to mean something.
    Step(3);
    sdk->SdkReport("initialize", "");
    sdk->SdkLogReport("PlayerStartLogin");
    sdk->Pay({.orderId = "abc", .goodName = "宝石 \"😀\""});
    EXPECT_TRUE(sdk->IsOpenPay);
    EXPECT_EQ(sdk->LastPayTime, Time::UnscaledTime());
    sdk->EnterGame({});
    sdk->UpdateRoleInfo({});
    sdk->SwitchLogin();
    sdk->Logout();
    sdk->UpdateGameToTap("https://store.example/game");
    EXPECT_EQ(sdk->GetDeviceTemperature(), 0);
    EXPECT_EQ(sdk->GetDeviceImei(), "000000000000000");
    EXPECT_TRUE(sdk->Current->JoinQQ("key"));
    sdk->Exit();
    // SdkLogReport and GetDeviceTemperature are missing from this list because they make no Java
    // call.
    EXPECT_THAT(JavaSample::Calls(), ElementsAre("initSdk()", "sdkReport(initialize, )", "pay(" + pay + ")",
                                                 "enterGame(" + role + ")", "updateRole(" + role + ")", "switchLogin()",
                                                 "logout()", "updateGameToTap(https://store.example/game)",
                                                 "GetDeviceIMEI()", "joinQQGroup(key)", "exit()"));

    ASSERT_TRUE(AwaitEvents(7));
    EXPECT_THAT(events, ElementsAre(Pair(18, pay), Pair(16, role), Pair(17, role), Pair(19, "(nothing)"),
                                    Pair(15, HasSubstr("guest")), Pair(19, "(nothing)"), Pair(20, "confirmed")));
    // The login event is followed by another 19, after which result and state are back to logged
    // out, while the init result stays.
    EXPECT_EQ(sdk->InitResult(), "ready");
    EXPECT_EQ(sdk->LoginResult(), "");
    EXPECT_EQ(sdk->LoginState(), ESDKLoginState::None);
    EXPECT_TRUE(sdk->IsOpenPay);
}

TEST_F(SDKComponentTest, ALoginFailsThenSucceedsAndShutdownLogsOut)
{
    InitWithJava();
    // Makes the next login fail and the one after it succeed.
    JavaSample::FailLogins(1);
    sdk->Login();
    ASSERT_TRUE(AwaitEvents(1));
    EXPECT_THAT(events[0], Pair(15, ""));
    EXPECT_EQ(sdk->LoginState(), ESDKLoginState::Failed);

    sdk->Login();
    ASSERT_TRUE(AwaitEvents(2));
    EXPECT_EQ(sdk->LoginState(), ESDKLoginState::Success);
    EXPECT_THAT(sdk->LoginResult(), HasSubstr("sample-token"));
    EXPECT_EQ(log.Count("SDK登录回调"), 2);
    // The token stays out of the log on purpose: logs go out in bug reports, and it logs anyone in.
    EXPECT_FALSE(log.Has("sample-token"));

    // With this flag set, Shutdown logs out, which is the last Java call below.
    sdk->NeedLogout = true;
    GameEntry::Shutdown(Framework::ShutdownType::None);
    EXPECT_THAT(JavaSample::Calls(), ElementsAre("initSdk()", "login()", "login()", "logout()"));
    // The fixture's reference keeps the component alive, so it can be examined after the shutdown.
    // The results are cleared, but the login state keeps its last value.
    EXPECT_FALSE(sdk->Current);
    EXPECT_EQ(sdk->InitResult() + sdk->LoginResult(), "");
    EXPECT_EQ(sdk->LoginState(), ESDKLoginState::Success);
}

TEST_F(SDKComponentTest, RequestsAreHeldBackBeforeInitInReviewAndWithoutTheSdk)
{
    // Before InitSDK a payment leaves a log line and goes no further.
    sdk->Pay({});
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("SDKComponent Pay")));

    InitWithJava();
    log.Clear();
    // With IsVerify set, the two role requests are held back but Login still reaches Java. With
    // IsUseSDK off, nothing more does, not even another InitSDK.
    GameEntry::IsVerify = true;
    sdk->EnterGame({});
    sdk->UpdateRoleInfo({});
    sdk->Login();
    GameEntry::IsUseSDK = false;
    sdk->Pay({});
    sdk->InitSDK();
    EXPECT_EQ(sdk->GetDeviceImei(), "");

    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("SDKComponent Login"), HasSubstr("不使用sdk")));
    EXPECT_THAT(JavaSample::Calls(), ElementsAre("initSdk()", "login()"));
    EXPECT_FALSE(sdk->IsOpenPay);
    EXPECT_EQ(sdk->LastPayTime, 0);
}

TEST_F(SDKComponentTest, WithoutJavaEveryCallIsReportedAndNoneRaises)
{
    // InitSDK still creates `Current` when the class is absent, so later calls can be made. Each
    // is logged and answers with an empty text or false; the last two errors both come from
    // JoinQQ.
    sdk->InitSDK();
    sdk->Login();
    EXPECT_EQ(sdk->GetDeviceImei(), "");
    EXPECT_FALSE(sdk->Current->JoinQQ("key"));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(" JavaClass 不存在"), HasSubstr("调用函数不存在 initSdk"),
                                          HasSubstr("调用函数不存在 login"), HasSubstr("调用函数不存在 GetDeviceIMEI"),
                                          "E override bool JoinQQ, key：", "E CallAndroidMethod joinQQGroup"));
}

TEST_F(SDKComponentTest, OnlyTheFailureOfJoinQQReachesTheCaller)
{
    InitWithJava();
    // `Call` belongs to SDKAndroid, hence the cast. A method that Java lacks ends as a log line
    // naming the Java error, whereas JoinQQ passes its error on as a JavaError.
    dynamic_cast<SDKAndroid&>(*sdk->Current).Call("absent");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("[SDKAndroid] Call absent failed ! java.lang.NoSuchMethodError")));
    EXPECT_THROW(sdk->Current->JoinQQ(""), JavaError);
}

} // namespace
