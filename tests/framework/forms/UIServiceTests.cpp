/*
 * Opens and closes small forms and compares the exact order of the steps that their logic goes
 * through. The form logic and the group helper both write into one list of steps, which the tests
 * take and empty as they go. A test can also attach a reaction to a step, to throw or to close a
 * form in the middle of the service's work. Forms load over several engine steps, so the fixture's
 * opening helper steps the engine until loading is over.
 */
#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "framework/forms/FormGroupHelperBase.h"
#include "framework/forms/UIService.h"
#include "framework/resource/ResourceService.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Framework;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

// Global because the engine creates the components that write here, so no test can hand them a
// list. The fixture's constructor empties both for each test.
std::vector<std::string> s_steps;
std::map<std::string, Action> s_reactions;

/// Notes each step as "Form step", then runs the reaction that the test has set for it.
struct NotingLogic : FormLogic
{
    void Note(const std::string& step, const std::any& userData = {})
    {
        const std::string line = Owner().name + " " + step;
        // User data must hold an int here, since any other type makes the cast throw. "A open"
        // with 5 becomes "A open 5".
        s_steps.push_back(userData.has_value() ? Format("{0} {1}", line, std::any_cast<int>(userData)) : line);
        // The reaction is taken out of the map before it runs, so it runs once even if it causes
        // the same step again. Steps without a reaction call an empty Action, which has to do
        // nothing.
        std::exchange(s_reactions[line], nullptr)();
    }

    void OnInit(const std::any& userData) override { Note("init", userData); }
    void OnRecycle() override { Note("recycle"); }
    void OnOpen(const std::any& userData) override
    {
        // The base goes first, so a reaction to the step meets a form whose base has already
        // handled it.
        FormLogic::OnOpen(userData);
        Note("open", userData);
    }
    void OnClose(bool isShutdown, const std::any& userData) override
    {
        FormLogic::OnClose(isShutdown, userData);
        Note(isShutdown ? "shutdown" : "close", userData);
    }
    void OnPause() override
    {
        FormLogic::OnPause();
        Note("pause");
    }
    void OnResume() override
    {
        FormLogic::OnResume();
        Note("resume");
    }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnRefocus(const std::any& userData) override { Note("refocus", userData); }
    void OnDepthChanged(int group, int depth) override { Note(Format("depth {0}.{1}", group, depth)); }
    // Adds up scaled time in x and real time in y, so a form that gets no updates keeps its zero.
    void OnUpdate(float elapsed, float real) override { seconds += Vector2(elapsed, real); }

    Vector2 seconds;
};
ENGINE_REGISTER_TYPE(NotingLogic);

struct NotingHelper : FormGroupHelperBase
{
    void SetDepth(int depth) override { s_steps.push_back(Format("{0} at {1}", Owner().name, depth)); }
};
ENGINE_REGISTER_TYPE(NotingHelper);

class UIServiceTest : public Testing::EngineTest
{
protected:
    UIServiceTest()
    {
        s_steps.clear();
        s_reactions.clear();
        for (const std::string name : {"A", "B", "C"})
            project.Write(PathOf(name), R"({"name": ")" + name + R"(", "components": [{"type": "NotingLogic"}]})");
        // The resource service is in place before the UI object is made, as the forms are loaded
        // through it.
        resources = Add<ResourceService>();
        ui = Make(R"({"name": "UI", "components": [{"type": "UIService", "groupHelper": "NotingHelper",
                      "groups": [{"name": "Low", "depth": 3}, {"name": "High", "depth": 7}]}]})")
                 ->GetComponent<UIService>();
    }

    static std::string PathOf(const std::string& name) { return "Assets/" + name + ".template"; }
    static std::vector<std::string> TakeSteps() { return std::exchange(s_steps, {}); }

    // Gives an empty reference if the opening failed or the form was closed again meanwhile. Steps
    // from before the call are dropped, so a later TakeSteps starts with this opening. No step may
    // be taken inside OpenForm itself.
    Ref<Form> Open(const std::string& name, OpenFormOptions options = {}, std::string_view group = "Low")
    {
        s_steps.clear();
        const int serialId = ui->OpenForm(PathOf(name), group, std::move(options));
        EXPECT_THAT(s_steps, IsEmpty());
        EXPECT_TRUE(StepUntil([&] { return !ui->IsLoading(serialId); }));
        return ui->FindForm(serialId);
    }

    Ref<ResourceService> resources;
    Ref<UIService> ui;
};

TEST_F(UIServiceTest, GroupsAreObjectsWithAHelperAndAStackEach)
{
    EXPECT_THAT(TakeSteps(), ElementsAre("UI Group - Low at 3", "UI Group - High at 7"));
    const Ref<Form> low = Open("A");
    const Ref<Form> high = Open("B", {.pauseCovered = true}, "High");
    // Depth is noted as the group's depth and the place in that group: B is first in High,
    // whatever is open in Low.
    EXPECT_THAT(TakeSteps(), ElementsAre("B init", "B open", "B depth 7.1"));
    EXPECT_EQ(high->Owner().Path(), "UI/UI Form Instances/UI Group - High/B");
    EXPECT_EQ(ui->FindForm(PathOf("A")), low);

    ui->FindGroup("Low")->SetDepth(9);
    EXPECT_THAT(TakeSteps(), ElementsAre("UI Group - Low at 9", "A depth 9.1"));
    EXPECT_THROW(ui->AddGroup("Low"), Error);
    // An unknown group is refused by the call itself, without waiting for a load.
    EXPECT_THROW(ui->OpenForm(PathOf("A"), "Middle"), Error);
}

TEST_F(UIServiceTest, FormsCoverPauseAndRevealEachOther)
{
    const Ref<Form> a = Open("A", {.userData = 5});
    EXPECT_THAT(TakeSteps(), ElementsAre("A init 5", "A open 5", "A depth 3.1"));
    const Ref<Form> b = Open("B");
    EXPECT_THAT(TakeSteps(), ElementsAre("B init", "B open", "B depth 3.2", "A cover"));
    const Ref<Form> c = Open("C", {.pauseCovered = true});
    // C pauses what it covers, all the way down. A was covered by B before, so it is paused but
    // not covered a second time.
    EXPECT_THAT(TakeSteps(), ElementsAre("C init", "C open", "C depth 3.3", "B cover", "B pause", "A pause"));
    EXPECT_FALSE(a->Owner().ActiveSelf());

    ui->RefocusForm(a, 6);
    // The order from the bottom goes from A, B, C to B, C, A. A does not pause what it covers, so
    // C is covered but runs on, while B stays paused under C.
    EXPECT_THAT(TakeSteps(), ElementsAre("A depth 3.3", "A resume", "A reveal", "C depth 3.2", "C cover", "B depth 3.1",
                                         "A refocus 6"));
    EXPECT_EQ(a->Owner().SiblingIndex(), 2);

    for (const Ref<Form> form : {a, b, c})
        form->Logic().As<NotingLogic>()->seconds = {};
    Time::timeScale = 0.5f;
    Step(1, 0.25f);
    // A real step of 0.25 at half speed gives 0.125 scaled seconds. A and C run, and the paused B
    // gets nothing.
    EXPECT_EQ(a->Logic().As<NotingLogic>()->seconds, Vector2(0.125f, 0.25f));
    EXPECT_EQ(c->Logic().As<NotingLogic>()->seconds, Vector2(0.125f, 0.25f));
    EXPECT_EQ(b->Logic().As<NotingLogic>()->seconds, Vector2(0));

    ui->CloseForm(c, 8);
    // Closing a closed form again does nothing: the steps below show one close and one recycle.
    ui->CloseForm(c);
    // B resumes as C no longer pauses it, but is not revealed, because A still lies above it.
    EXPECT_THAT(TakeSteps(), ElementsAre("C close 8", "A depth 3.2", "B resume", "C recycle"));
    EXPECT_TRUE(b->Owner().ActiveSelf());
    EXPECT_FALSE(c->Owner().ActiveSelf());
}

TEST_F(UIServiceTest, AClosedFormServesAgainUntilItIsCrowdedOut)
{
    ui->idleCapacity = 1;
    const Ref<Form> a = Open("A");
    const int firstId = a->SerialId();
    ui->CloseForm(firstId);
    // The idle form comes back in another group as the same object, so it is opened without a
    // second init. It gets a new serial id, and the old one finds nothing.
    EXPECT_EQ(Open("A", {}, "High"), a);
    EXPECT_THAT(TakeSteps(), ElementsAre("A open", "A depth 7.1"));
    EXPECT_FALSE(ui->FindForm(firstId));
    EXPECT_EQ(resources->ReferenceCount(PathOf("A")), 1);

    const Ref<Form> b = Open("B");
    // With room for one idle form, A goes in first and is pushed out when B follows. Its asset is
    // given back with it.
    ui->CloseForm(a);
    ui->CloseForm(b);
    Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(resources->ReferenceCount(PathOf("A")), 0);
}

// Destroys its own object as it wakes, so the instance is gone before it can become a form.
struct ShortLived : SceneComponent
{
    void OnWake() override { Owner().DestroyNow(); }
};
ENGINE_REGISTER_TYPE(ShortLived);

TEST_F(UIServiceTest, AnOpeningThatFailsOrIsCancelledLeavesNothing)
{
    project.Write("Assets/Plain.txt", "text");
    project.Write(PathOf("Brief"), R"({"name": "Brief", "components": [{"type": "ShortLived"}]})");
    std::vector<std::string> failures;
    const OpenFormOptions options = {.success = [](Ref<Form>) { ADD_FAILURE(); },
                                     .failure = [&](const std::string& message) { failures.push_back(message); }};
    // Closed while still loading: neither callback runs, so only the three openings below may
    // report a failure.
    ui->CloseForm(ui->OpenForm(PathOf("A"), "Low", options));
    ui->OpenForm("Assets/Plain.txt", "Low", options);
    ui->OpenForm(PathOf("Missing"), "Low", options);
    ui->OpenForm(PathOf("Brief"), "Low", options);
    ASSERT_TRUE(StepUntil([&] { return failures.size() == 3; }));
    EXPECT_THAT(failures, testing::UnorderedElementsAre(HasSubstr("not a template"), HasSubstr("Missing"),
                                                        HasSubstr("destroyed itself")));
    EXPECT_EQ(resources->ReferenceCount(PathOf("Brief")), 0);
    EXPECT_EQ(resources->ReferenceCount("Assets/Plain.txt"), 0);

    Open("A");
    // Only the new A is there, with one reference, so the cancelled opening of the same asset left
    // neither a form nor a reference.
    EXPECT_EQ(ui->FindGroup("Low")->Forms().size(), 1u);
    EXPECT_EQ(resources->ReferenceCount(PathOf("A")), 1);
    EXPECT_FALSE(Open("Missing"));
    // Without a failure callback the error goes to the log. The three failures above had one and
    // were not logged.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Missing")));
}

TEST_F(UIServiceTest, AStepMayFailCloseFormsOrDestroyThem)
{
    // An error thrown by a step is logged, and the opening carries on to a visible form.
    s_reactions["A init"] = [] { throw Error("clumsy"); };
    const Ref<Form> a = Open("A");
    EXPECT_TRUE(a->Logic()->Visible());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("clumsy")));

    // B is closed from inside its own opening, just as it covers A. A is then revealed without
    // having been paused, B's success is not reported and Open finds no form.
    s_reactions["A cover"] = [&] { ui->CloseForm(ui->FindForm(PathOf("B"))); };
    EXPECT_FALSE(Open("B", {.pauseCovered = true, .success = [](Ref<Form>) { ADD_FAILURE(); }}));
    EXPECT_THAT(TakeSteps(),
                ElementsAre("B init", "B open", "B depth 3.2", "A cover", "B close", "A reveal", "B recycle"));

    // The form is destroyed behind the service's back. The group must still drop it, show A again
    // and give back the asset.
    Open("C", {.pauseCovered = true})->Owner().DestroyNow();
    EXPECT_TRUE(a->Logic()->Visible());
    EXPECT_EQ(ui->FindGroup("Low")->TopForm(), a);
    EXPECT_EQ(resources->ReferenceCount(PathOf("C")), 0);
}

TEST_F(UIServiceTest, ShutdownClosesEveryFormAndOpensNoMore)
{
    Open("A");
    Open("B", {.pauseCovered = true});
    // C is still loading when the shutdown comes, and A is asked for after it. Neither may leave a
    // step in the list, even after five more engine steps.
    ui->OpenForm(PathOf("C"), "Low");
    TakeSteps();
    ServiceRegistry::Shutdown(ShutdownType::None);
    ui->OpenForm(PathOf("A"), "Low");
    Step(5);
    EXPECT_THAT(TakeSteps(), ElementsAre("A shutdown", "A recycle", "B shutdown", "B recycle"));
}

} // namespace
