/*
 * Opens UI forms whose template carries a HotfixForm component and checks which calls reach the
 * classes that the probe module exports. Open steps frames until a form has loaded, and TakeCalls
 * then yields the lines that the module logged on the way. Taking the calls also clears the log,
 * so an expectation covers what happened since the one before it.
 */
#include "ProbeTest.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "framework/forms/UIService.h"
#include "shell/hotfix/HotfixForm.h"

using namespace Engine;
using namespace Zulmar;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

class HotfixFormTest : public ProbeTest
{
protected:
    HotfixFormTest()
    {
        // In the counting variant the entry's Update writes no log line, so the lines taken after
        // a step come from forms alone.
        EXPECT_TRUE(Load("counting"));
        GameEntry::UI->AddGroup("Test", 4);
        TakeCalls();
    }

    std::string Bridged(const std::string& className)
    {
        return WriteAsset("UI/Bridged" + className + ".template",
                          R"({"name": "Form", "components": [{"type": "HotfixForm", "m_HotfixFormName": ")" +
                              className + R"("}]})");
    }

    std::string Plain() { return WriteAsset("UI/Plain.template", R"({"name": "Plain"})"); }

    Ref<Framework::Form> Open(const std::string& assetName, Framework::OpenFormOptions options = {})
    {
        const int serialId = GameEntry::UI->OpenForm(assetName, "Test", std::move(options));
        EXPECT_TRUE(StepUntil([&] { return !GameEntry::UI->IsLoading(serialId); }));
        return GameEntry::UI->FindForm(serialId);
    }

    // How many frames a load takes is not fixed, and neither is the number of OnUpdate lines, so
    // tests that wait for a form leave them out.
    std::vector<std::string> TakeCallsButUpdates()
    {
        std::vector<std::string> calls = TakeCalls();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("OnUpdate"); });
        return calls;
    }
};

TEST_F(HotfixFormTest, TheModuleSeesEachStepAfterTheBase)
{
    const auto form = Open(Bridged("Full"), {.userData = 7});
    EXPECT_THAT(TakeCallsButUpdates(),
                ElementsAre("OnInit 7 canvases=1", "OnOpen 7 visible=True", "OnDepthChanged 4 1"));

    Time::timeScale = 0.5f;
    // A real step of 0.25 at half speed gives a scaled step of 0.25 * 0.5 = 0.125, which the form
    // receives first.
    Step(1, 0.25f);
    EXPECT_THAT(TakeCalls(), ElementsAre("OnUpdate 0.125 0.25"));

    // The covering form pauses the one below. Closing it and refocusing run further base steps,
    // whose names Full binds to Never, so a forwarded one would add a line here.
    GameEntry::UI->CloseForm(Open(Plain(), {.pauseCovered = true}));
    GameEntry::UI->RefocusForm(form);
    GameEntry::UI->CloseForm(form, 8);
    EXPECT_THAT(TakeCallsButUpdates(), ElementsAre("OnPause visible=False", "OnClose False 8 visible=False"));

    // No OnInit is expected, because the closed form is reused and its module instance was set up
    // the first time.
    Open(Bridged("Full"), {.userData = 9});
    GameEntry::Shutdown(Framework::ShutdownType::Quit);
    EXPECT_THAT(TakeCallsButUpdates(),
                ElementsAre("OnOpen 9 visible=True", "OnDepthChanged 4 1", "OnClose True 0 visible=False"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(HotfixFormTest, OnlyOnInitMayBeStaticAndEachFormHasItsOwnInstance)
{
    GameEntry::UI->CloseForm(Open(Bridged("Small")));
    Open(Bridged("Small"));
    // The second form is still open, so a new instance starts counting at 1, while the reopened
    // one had reached 2. Covering that one also shows that a static OnPause is not called.
    Open(Bridged("Small"), {.pauseCovered = true});
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(TakeCalls(),
                ElementsAre("static OnInit", "OnOpen number 1", "OnOpen number 2", "static OnInit", "OnOpen number 1"));
}

TEST_F(HotfixFormTest, ABridgeNamedLaterTakesItsFormOverOnce)
{
    const auto form = Open(Plain());
    Open(Plain());
    const Ref<HotfixForm> bridge = form->Owner().AddComponent<HotfixForm>();
    // The form is already open, so naming the bridge replays OnInit, OnOpen and OnDepthChanged at
    // once and brings the form to the top, at depth 2 of two. The second name has no effect, since
    // the bridge is bound by then.
    bridge->OnHotfixInit("Full", 3);
    bridge->OnHotfixInit("Small");
    EXPECT_THAT(TakeCalls(), ElementsAre("OnInit 3 canvases=1", "OnOpen 3 visible=True", "OnDepthChanged 4 2"));
    EXPECT_EQ(form->Group()->TopForm(), form);

    GameEntry::UI->CloseForm(form);
    EXPECT_THAT(TakeCalls(), ElementsAre("OnClose False 0 visible=False"));
    EXPECT_THROW(Add<HotfixForm>()->OnHotfixInit("Full"), Error);
}

TEST_F(HotfixFormTest, ANameThatIsNoClassFailsAndBindsNothing)
{
    Open(Bridged("Absent"));
    const auto unnamed = Open(Bridged(""));
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("no type 'Zulmar.Hotfix.Absent'"), HasSubstr("no type 'Zulmar.Hotfix.'")));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // The failed name left the bridge unbound, so it can still be given a valid one.
    unnamed->Logic().As<HotfixForm>()->OnHotfixInit("Small");
    EXPECT_THAT(TakeCalls(), ElementsAre("static OnInit", "OnOpen number 1"));
}

} // namespace
