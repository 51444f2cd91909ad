/*
 * Runs the framework's services inside a test app and steps it frame by frame. It covers the
 * delivery of events, procedures and state machines that change or end during their own calls, and
 * settings that are kept between launches. The two states below write their steps into one list,
 * which both the procedure test and the state machine test read.
 */
#include "engine/base/Error.h"
#include "framework/core/EventService.h"
#include "framework/core/FsmService.h"
#include "framework/core/ProcedureService.h"
#include "framework/core/SettingService.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Framework
{
namespace
{

using testing::ElementsAre;
using Services = Testing::EngineTest;

struct Ping : GameEventArgs
{
    int Id() const override { return 7; }
};

TEST_F(Services, EventsSurviveHandlersThatFailUnsubscribeOrFireAgain)
{
    const auto events = Add<EventService>();
    std::string calls;
    // Kept in a variable so that the same handler can be passed to Subscribe and Unsubscribe.
    const EventHandler last = [&](const std::any&, const GameEventArgs&) { calls += 'c'; };
    events->Subscribe(7,
                      [&](const std::any&, const GameEventArgs&)
                      {
                          calls += 'a';
                          // Firing from a handler only queues the event for the next frame; run on
                          // the spot, it would call itself without end.
                          events->Fire({}, ReferencePool::Acquire<Ping>());
                          throw Engine::Error("broken handler");
                      });
    events->Subscribe(7,
                      [&](const std::any&, const GameEventArgs&)
                      {
                          calls += 'b';
                          // Removes the last handler before its turn in the same event, so no c is
                          // ever written.
                          events->Unsubscribe(7, last);
                      });
    events->Subscribe(7, last);

    events->Fire({}, ReferencePool::Acquire<Ping>());
    EXPECT_EQ(calls, "");
    // Each step delivers one event and queues the next, which gives "ab" twice. A third event is
    // still waiting.
    Step(2);
    EXPECT_EQ(calls, "abab");
    EXPECT_EQ(log.Count("broken handler"), 2);

    // Shutting down drops both the waiting event and the subscriptions, so neither FireNow nor the
    // step adds a letter.
    ServiceRegistry::Shutdown(ShutdownType::None);
    events->FireNow({}, ReferencePool::Acquire<Ping>());
    Step();
    EXPECT_EQ(calls, "abab");
}

std::vector<std::string> s_steps;

class Last : public Procedure
{
    void OnEnter(StateMachine& machine) override { s_steps.push_back(machine.GetData<std::string>("word")); }
    void OnUpdate(StateMachine&, float, float) override { ServiceRegistry::Shutdown(ShutdownType::Quit); }
    void OnLeave(StateMachine&, bool isShutdown) override { s_steps.emplace_back(isShutdown ? "shut down" : "left"); }
    // The steps must end with "shut down", so a change asked for this late may enter nothing.
    void OnDestroy(StateMachine& machine) override { machine.ChangeState<Last>(); }
};
ENGINE_REGISTER_TYPE(Last);

class First : public Procedure
{
    // Assigns instead of appending, which clears what an earlier test left in the list.
    void OnInit(StateMachine&) override { s_steps = {"init"}; }
    void OnEnter(StateMachine& machine) override
    {
        // The type is spelt out because reading needs the stored type: a bare literal would be
        // stored as a pointer, not as a string.
        machine.SetData("word", std::string("handed on"));
        EXPECT_THROW(machine.GetData<int>("word"), Engine::Error);
        machine.ChangeState<Last>();
    }
    void OnLeave(StateMachine&, bool) override { s_steps.emplace_back("left"); }
};
ENGINE_REGISTER_TYPE(First);

TEST_F(Services, AProcedureMayChangeOnEntryAndShutEverythingDown)
{
    const auto service = Add<ProcedureService>();
    service->procedures = {{"Last", true}, {"Unused", false}, {"First", true}};
    // The index counts the entries that are switched off as well, so 2 is First. "Unused" is no
    // registered type, which does no harm while its flag is false.
    service->entranceIndex = 2;
    // One step enters First and goes straight on to Last, whose first update in the next step ends
    // the app.
    Step();
    EXPECT_EQ(service->CurrentProcedureName(), "Last");
    Step();
    EXPECT_THAT(s_steps, ElementsAre("init", "left", "handed on", "shut down"));
    EXPECT_FALSE(app->IsRunning());
}

TEST_F(Services, AnUnknownProcedureIsFatal)
{
    Add<ProcedureService>()->procedures = {{"Misspelt", true}};
    EXPECT_THAT([&] { Step(); }, testing::ThrowsMessage<Engine::FatalError>(testing::HasSubstr("'Misspelt'")));
}

TEST_F(Services, TheFsmServiceUpdatesItsMachinesAndEndsThem)
{
    std::vector<std::unique_ptr<State>> states;
    states.push_back(std::make_unique<First>());
    states.push_back(std::make_unique<Last>());
    const auto machine = Add<FsmService>()->CreateMachine(std::move(states));
    machine->ChangeState<First>();
    Step();
    EXPECT_EQ(s_steps.back(), "shut down");
    // The shutdown came from within the machine's own update, and the reference must be empty
    // afterwards.
    EXPECT_FALSE(machine);
}

TEST_F(Services, SettingsOutliveTheRunAndADamagedFileCountsAsEmpty)
{
    const auto relaunch = [&]
    {
        // The same data folder is used again, so the new app finds what the last one stored. No
        // test line asks for saving.
        Launch({project.Path(), true, data.Path()});
        return Add<SettingService>();
    };
    auto settings = relaunch();
    settings->SetString("name", "\"勇者\"\n");
    settings->SetFloat("volume", 0.12345679f);
    settings->SetBool("muted", true);

    settings = relaunch();
    EXPECT_EQ(settings->GetString("name"), "\"勇者\"\n");
    // Compared exactly, so the file must hold enough digits to restore the same float.
    EXPECT_EQ(settings->GetFloat("volume"), 0.12345679f);
    EXPECT_TRUE(settings->GetBool("muted"));
    // The stored text is no number, so the default is returned.
    EXPECT_EQ(settings->GetInt("name", 9), 9);

    data.Write("Settings.json", R"({"name": "cut sho)");
    EXPECT_FALSE(relaunch()->HasSetting("name"));
    EXPECT_TRUE(log.Has("The settings cannot be read"));
}

} // namespace
} // namespace Framework
