/*
 * Runs the bridge against a real Java VM and the sample classes that JavaSample adds to the
 * project. The tests pass text, results and failures between C++ and Java, and deliver named calls
 * from Java to a component in the scene. Such a call reaches OnNamedCall in a later step, not
 * inside callScene, so a test has to step the app before it looks at the receiver.
 */
#include "engine/java/JavaBridge.h"
#include "engine/java/JavaObject.h"
#include "engine/java/NamedCallReceiver.h"
#include "support/ChildProcess.h"
#include "support/EngineTest.h"
#include "support/JavaSample.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

struct Receiver : SceneComponent, NamedCallReceiver
{
    bool OnNamedCall(std::string_view method, const std::string& text) override
    {
        // A refused method is not recorded; the false leads to an error in the log that names the
        // method.
        if (method == "Unknown")
            return false;
        calls.push_back(std::string(method) + " " + text);
        return true;
    }

    std::vector<std::string> calls;
};

class JavaBridgeTest : public EngineTest
{
protected:
    static JavaObject Activity() { return JavaClass(JavaBridge::PlayerClass).StaticField("currentActivity"); }
};

TEST_F(JavaBridgeTest, TextsSurviveBothWays)
{
    JavaSample::AddTo(project);
    // Java's own encoder shows what really arrived.
    EXPECT_EQ(JavaClass("java.net.URLEncoder").CallStatic<std::string>("encode", {"中😀", "UTF-8"}),
              "%E4%B8%AD%F0%9F%98%80");
    // The %00 puts a NUL inside the text, so the expected value is built by length, as a plain
    // literal would end there. The emoji is a surrogate pair in Java but one four-byte sequence
    // here.
    EXPECT_EQ(JavaClass("java.net.URLDecoder").CallStatic<std::string>("decode", {"%00%F0%9F%98%80", "UTF-8"}),
              std::string(1, '\0') + "😀");
    // Java returns null for a property that is not set, which arrives as an empty string.
    EXPECT_EQ(JavaClass("java.lang.System").CallStatic<std::string>("getProperty", {"not.set"}), "");
    EXPECT_FALSE(JavaClass("java.lang.Boolean").CallStatic<bool>("parseBoolean", {"no"}));
}

TEST_F(JavaBridgeTest, FailuresBecomeErrorsAndLeaveTheVmUsable)
{
    // This has to come before AddTo, while the player class cannot be found yet.
    EXPECT_THAT([] { Activity(); }, ThrowsMessage<JavaError>(HasSubstr("classes.jar")));
    JavaSample::AddTo(project);
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { JavaClass("no.Such").StaticField("x"); }, "no.Such"},
        {[] { JavaClass(JavaBridge::PlayerClass).StaticField("absent"); }, "absent"},
        {[] { Activity().Call("login", {"one too many"}); }, "NoSuchMethodError"},
        {[] { Activity().Class().CallStatic("login"); }, "NoSuchMethodError"},
        {[] { Activity().Call<bool>("joinQQGroup", {""}); }, "IllegalArgumentException: The group key is empty."},
        {[] { JavaObject().Call("login"); }, "null"},
    };
    for (const auto& [call, text] : cases)
        EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(text)));
    // A Java exception left pending by one of the cases would spoil this call.
    EXPECT_TRUE(Activity().Call<bool>("joinQQGroup", {"key"}));
}

TEST_F(JavaBridgeTest, NamedCallsWaitForTheNextFrame)
{
    JavaSample::AddTo(project);
    const Ref<Receiver> receiver = Add<Receiver>("SDK");
    const JavaClass player(JavaBridge::PlayerClass);
    player.CallStatic("callScene", {"Nobody", "OnA", ""});
    player.CallStatic("callScene", {"SDK", "Unknown", ""});
    player.CallStatic("callScene", {"SDK", "OnA", "1"});
    EXPECT_TRUE(receiver->calls.empty());
    Step();
    EXPECT_THAT(receiver->calls, testing::ElementsAre("OnA 1"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("Nobody"), HasSubstr("Unknown")));
}

TEST_F(JavaBridgeTest, ANewRunLoadsItsOwnClassesEvenFromAZipFile)
{
    JavaSample::AddTo(project);
    // Held across Launch, to show that a class handle from the earlier run cannot reach the
    // receiver of the new one.
    const JavaClass oldPlayer(JavaBridge::PlayerClass);
    Activity().Call("logout");

    const TempFolder folder;
    ASSERT_EQ(RunProgram({"jar", "-c0Mf", folder / "game.zip", "-C", project.Path(), "Manifest.json", "-C",
                          project.Path(), "classes.jar"})
                  .status,
              0);
    Launch({.package = folder / "game.zip", .dataFolder = data.Path()});
    const Ref<Receiver> receiver = Add<Receiver>("SDK");
    const JavaObject activity = Activity();
    oldPlayer.CallStatic("callScene", {"SDK", "OnStale", ""});
    activity.Call("initSdk");

    // The answer to initSdk comes as a named call, so steps have to pass first. OnStale was sent
    // earlier and would stand ahead of it in the list.
    ASSERT_TRUE(StepUntil([&] { return !receiver->calls.empty(); }));
    EXPECT_THAT(receiver->calls, testing::ElementsAre("OnSDKInit ready"));
    EXPECT_THAT(JavaSample::Calls(), testing::ElementsAre("initSdk()"));
}

} // namespace
