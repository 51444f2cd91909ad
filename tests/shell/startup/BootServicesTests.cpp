/*
 * Boots the whole shell and checks what it offers around the startup screen: the screen's life
 * from boot to entering the game and back by a restart, the exit dialog, the back key, late
 * atlases, step logging and the fit to the screen's shape. The tests reach the shell through the
 * static GameEntry, so state set there is shared with the code under test. Most effects show up
 * only after the app has been stepped, or in the log that the fixture keeps.
 */
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/camera/FitCameraController.h"
#include "shell/core/GameEntry.h"
#include "shell/sdk/SDKComponent.h"
#include "shell/startup/IgnoreClickForm.h"
#include "shell/startup/UpdateResourceForm.h"
#include "support/FaultyFileSystem.h"
#include "support/Pointer.h"
#include "support/Screenshot.h"
#include "support/ScriptedServer.h"
#include "support/shell/ShellTest.h"

namespace Zulmar
{
namespace
{

using namespace Engine;

class BootServices : public Testing::ShellTest
{
protected:
    // Taps by pointer at the button's place instead of calling its handler, so anything lying over
    // the button can swallow the tap. The form is looked up afresh for each tap and must exist.
    static void TapButton(const std::string& name)
    {
        Testing::Pointer().Tap(GameEntry::StartupForm()->Owner().Find("Dialog/Panel/" + name));
    }
};

TEST_F(BootServices, TheStartupScreenLastsUntilTheGameIsEnteredAndReturnsWithARestart)
{
    Boot();
    const Ref<UpdateResourceForm> form = GameEntry::StartupForm();
    EXPECT_EQ(form->Owner().Parent()->name, "UI Group - TopTop");
    EXPECT_EQ(GameEntry::StartupForm(), form);
    // A weak pointer watches the clip without keeping it alive, so its expiry below proves that
    // leaving the screen released the video.
    const std::weak_ptr<VideoClip> clip = form->LoginVideo();
    EXPECT_FALSE(clip.expired());

    bool entered = false;
    // The condition is evaluated inside the callback: by then the flag must already be set and the
    // form already gone, not merely soon after.
    GameEntry::EnterGame([&] { entered = GameEntry::IsEnterGame && !form; });
    // With the game entered, the exit action must not bring the startup screen back.
    GameEntry::DefaultExitAction();
    EXPECT_TRUE(entered);
    EXPECT_FALSE(GameEntry::StartupForm());
    EXPECT_EQ(log.Count("[UpdateResorceForm] Dispose()"), 1);
    EXPECT_TRUE(clip.expired());

    GameEntry::Shutdown(Framework::ShutdownType::Restart);
    // The restart is not complete when Shutdown returns; the app has to be stepped before a new
    // startup form can be expected.
    Step(2);
    EXPECT_TRUE(GameEntry::StartupForm());
}

// The screen's pictures are read while the window opens, and a fault there reaches the log only through the screen,
// in its place among the screen's lines, as when the screen reads a picture itself.
TEST_F(BootServices, AFaultInReadingTheStartupScreenIsReportedOnceByTheScreen)
{
    // Each round boots again with the fault one file operation later: round 1 fails the first
    // operation under the Startup folder, round 2 the second. The loop ends with the first round
    // whose number exceeds the operations made, as then nothing has struck.
    for (int operation = 1;; ++operation)
    {
        SCOPED_TRACE(operation);
        bool hasStruckAhead = false;
        bool hasStruck = false;
        {
            // The inner block bounds the life of the faulty file system, so the checks after it
            // and the next round start without it.
            const Testing::FaultyFileSystem files(project / "Packaged/UI/Startup", Testing::FileFault::FailOnce,
                                                  operation);
            Boot();
            // A fault that struck by now hit the reading ahead during Boot. It must stay out of
            // the log until the screen is asked for.
            hasStruckAhead = files.HasStruck();
            EXPECT_THAT(log.Errors(), testing::IsEmpty());
            GameEntry::StartupForm();
            hasStruck = files.HasStruck();
        }
        if (!hasStruck)
            break;
        EXPECT_THAT(log.Errors(), testing::ElementsAre(
                                      testing::AllOf(testing::StartsWith("E UI/UpdateResourceForm.template: children["),
                                                     testing::HasSubstr("/Packaged/UI/Startup/"))));
        // Every picture is read ahead, which the video is not: it is looked up, opened and read by the screen.
        EXPECT_EQ(hasStruckAhead, !log.Has("Background.mp4"));
        // Without this the next round would find this round's error too, and ElementsAre expects
        // exactly one.
        log.Clear();
    }
}

TEST_F(BootServices, TheExitDialogQuitsOnlyWhenConfirmedAndNotThroughTheBlocker)
{
    Boot();
    StepSeconds(0.6f);
    GameEntry::DefaultExitAction();
    Step();
    TapButton("Btn2");
    EXPECT_TRUE(app->IsRunning());

    GameEntry::DefaultExitAction();
    // While the blocker is shown, the tap on Btn1 does not get through. Hiding it with another
    // tag, "Shop" after "Battle", still lifts the block, and the tag becomes the last one given.
    const Ref<IgnoreClickForm> blocker = GameEntry::IgnoreClickForm();
    blocker->Show(true, "Battle");
    TapButton("Btn1");
    EXPECT_TRUE(app->IsRunning());

    GameEntry::IgnoreClickForm()->Show(false, "Shop");
    EXPECT_EQ(blocker->Tag, "Shop");
    TapButton("Btn1");
    EXPECT_FALSE(app->IsRunning());
}

TEST_F(BootServices, TheBackKeyIsIgnoredOutsideTheLoginProcedure)
{
    Boot();
    // The login moves the shell past the login procedure, so the key press that follows must leave
    // the dialog closed.
    GameEntry::SDK->OnSDKLogin("");
    Input::FeedKey(Key::Back, true);
    Step();
    EXPECT_FALSE(GameEntry::StartupForm()->Owner().Find("Dialog")->ActiveSelf());
}

TEST_F(BootServices, AnAtlasIsLoadedWhenASpriteAsksForIt)
{
    WriteAsset("UI/Atlas/Icons.atlas", R"({"texture": {"packaged": "UI/Startup/Spinner.png"},
                                           "sprites": {"coin": {"rect": [0, 0, 20, 10]}}})");
    Boot();
    const auto lost = SpriteAtlas::LateSprite("Missing", "coin");
    const auto coin = SpriteAtlas::LateSprite("Icons", "coin");
    // Both sprites are handed out before their atlases are read. The wait covers both outcomes,
    // the texture of the one and the log line of the other, so that the empty texture checked
    // below is a final result and not an early look.
    ASSERT_TRUE(StepUntil([&] { return coin->texture && log.Has("Missing.atlas"); }));
    EXPECT_EQ(coin->rect.Size(), Vector2(20, 10));
    EXPECT_FALSE(lost->texture);
}

TEST_F(BootServices, AStepIsPostedToTheGameServer)
{
    const Testing::ScriptedServer server(Testing::ServerReply{});
    Boot();
    Device::Current().uniqueIdentifier = "phone-1";

    // The port is fixed, so here it is pushed into the path.
    GameEntry::CurServerData.ip = "127.0.0.1:" + std::to_string(server.Port()) + "/";
    GameEntry::Instance->StepLog("login", "a&b=c", "7");
    ASSERT_TRUE(StepUntil([&] { return !server.Calls().empty(); }));
    const Testing::ServerCall call = server.Calls().front();
    // The slash at the end of the address closes the host part, so the ":6100/api/stepLog" that
    // the shell appends arrives as the path "/:6100/api/stepLog".
    EXPECT_EQ(call.method + " " + call.target, "POST /:6100/api/stepLog");
    // The account "a&b=c" has to be escaped, or its "&" and "=" would split it into further form
    // fields.
    EXPECT_EQ(call.body, "udid=phone-1&step=login&account=a%26b%3Dc&channel=7&package=com.tolvenics.zulmar");
}

TEST_F(BootServices, TheUiAndTheCamerasAreFittedToTheScreensShape)
{
    const struct
    {
        int width, height;
        Rect viewport;
        float match;
        // At 2048 by 1536 a 16:9 picture is 2048 * 9 / 16 = 1152 pixels high, which is 0.75 of the
        // screen. The remaining quarter is shared as two bands of 0.125. Screens of 16:9 or wider
        // keep the full viewport and match by height.
        const char* line;
    } cases[] = {{2048, 1536, {0, 0.125f, 1, 0.75f}, 0, "IsWideScreen:False , ScreenRate:0.75 , Size:2048,1536 , "},
                 {3072, 1536, {0, 0, 1, 1}, 1, "IsWideScreen:True , ScreenRate:0.5 , Size:3072,1536 , "},
                 {1920, 1080, {0, 0, 1, 1}, 1, "IsWideScreen:True , ScreenRate:0.5625 , Size:1920,1080 , "}};
    for (const auto& each : cases)
    {
        Testing::SetScreenSize(each.width, each.height);
        // Cleared before each boot, so that the count of 1 below belongs to this screen size
        // alone.
        log.Clear();
        Boot();
        SceneObject& ui = *Scene::Find("UI Form Instances");
        EXPECT_EQ(ui.GetComponent<CanvasScaler>()->matchWidthOrHeight, each.match);
        EXPECT_EQ(log.Count(Format("[Zulmar] [UI] MatchScreen {0}MatchWidthOrHeight:{1}", each.line, each.match)), 1);

        ui.GetComponent<FitCameraController>()->FitCamera();
        EXPECT_EQ(GameEntry::MainCamera()->viewport, each.viewport);
        EXPECT_EQ(GameEntry::UICamera->viewport, each.viewport);
    }
}

} // namespace
} // namespace Zulmar
