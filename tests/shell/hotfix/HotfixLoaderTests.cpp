/*
 * Loads the probe module through HotfixLoader and checks when its entry methods run, how it is
 * shut down and what a failed load reports. A variant name passed to Load or BeginLoad picks the
 * entry type that the module exports. Load waits for success or failure, whereas BeginLoad returns
 * at once, so that a test can act between loading and Start.
 */
#include "ProbeTest.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "framework/resource/ResourceService.h"
#include "support/AllocationCounter.h"

using namespace Engine;
using namespace Zulmar;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

using HotfixLoaderTest = ProbeTest;

TEST_F(HotfixLoaderTest, LoadStartAndTheFirstUpdateEachHaveTheirOwnFrame)
{
    BeginLoad("full");
    ASSERT_TRUE(StepUntil([] { return GameEntry::HotfixLoader->Assembly() != nullptr; }));
    EXPECT_THAT(TakeCalls(), ElementsAre("loaded"));
    EXPECT_FALSE(finished);
    // The loaded module does not depend on its asset, which is already released when the assembly
    // appears, before Start has run.
    EXPECT_EQ(GameEntry::Resource->ReferenceCount("Assets/GameMain/GMResources/HotfixDLL/Probe.dll.bytes"), 0);

    Step();
    EXPECT_TRUE(log.Has("开始加载热更程序集."));
    EXPECT_THAT(TakeCalls(), ElementsAre("Start"));
    EXPECT_TRUE(finished);

    Time::timeScale = 0.5f;
    Step(1, 0.25f);
    app->SetPaused(true);
    app->SetFocused(false);
    app->SetPaused(false);
    app->SetFocused(true);
    app->Quit();
    // The quit requested above is carried out in this frame, after a last Update with 0.125 * 0.5
    // = 0.0625 scaled seconds.
    Step(1, 0.125f);
    EXPECT_THAT(TakeCalls(), ElementsAre("Update 0.125 0.25", "Pause True", "Focus False", "Pause False", "Focus True",
                                         "Update 0.0625 0.125", "Quit", "Shutdown"));
}

TEST_F(HotfixLoaderTest, OnlyStaticMethodsOfTheExactNamesAreForwardedAndOnlyUntilShutDown)
{
    // This variant binds Shutdown to a member function, spells OnApplicationPause with a small
    // first letter and has no focus method. All three are passed over without an error.
    ASSERT_TRUE(Load("small"));
    app->SetPaused(true);
    app->SetFocused(false);
    Step(1, 0.25f);
    GameEntry::HotfixLoader->ShutDown();
    Step();
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(TakeCalls(), ElementsAre("loaded", "Start", "Update 0.25 0.25"));
    EXPECT_TRUE(GameEntry::HotfixLoader->Assembly());
}

TEST_F(HotfixLoaderTest, TheModuleIsShutDownOnceWhoeverAsks)
{
    // The probe's own Shutdown calls GameEntry::Shutdown again, so a single line also proves that
    // the nested request does not come back to the module.
    const Action ways[] = {[] { GameEntry::HotfixLoader->ShutDown(); },
                           [] { GameEntry::HotfixLoader->Owner().DestroyNow(); },
                           [] { GameEntry::Shutdown(Framework::ShutdownType::Restart); }};
    for (const Action& shutDown : ways)
    {
        ASSERT_TRUE(Load("full"));
        TakeCalls();
        shutDown();
        EXPECT_THAT(TakeCalls(), ElementsAre("Shutdown"));
        // Neither a pause, nor further frames, nor a new boot may reach the module that was shut
        // down.
        app->SetPaused(true);
        Step(2);
        Boot();
        EXPECT_THAT(TakeCalls(), IsEmpty());
    }
}

TEST_F(HotfixLoaderTest, AShutdownDuringTheHandOverEndsIt)
{
    BeginLoad("full");
    ASSERT_TRUE(StepUntil([] { return GameEntry::HotfixLoader->Assembly() != nullptr; }));
    // Start has not run yet, so the module gets neither Start nor Shutdown.
    GameEntry::HotfixLoader->ShutDown();
    Step(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("loaded"));

    Boot();
    // Here Start is bound to the probe's Shutdown, so the line comes from Start itself. The shell
    // goes down inside that call, and the finish callback must not follow.
    BeginLoad("quitting start");
    ASSERT_TRUE(StepUntil([&] { return log.Has("probe Shutdown"); }));
    Step(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("loaded", "Shutdown"));
    EXPECT_FALSE(finished);
}

TEST_F(HotfixLoaderTest, AModuleThatCannotStartIsReportedAndNeverFinishes)
{
    const struct
    {
        const char* variant;
        const char* reason;
        // Whether updates still arrive after the failure. They do when the type was found but
        // lacks a static Start, and not when Start threw or the type could not be used.
        bool updated;
    } cases[] = {{"no entry", "has no type 'Zulmar.Hotfix.HotfixGameEntry'", false},
                 {"no start", "no public static method Start", true},
                 {"failing start", "the probe fails", false},
                 {"two starts", "exports 'Zulmar.Hotfix.HotfixGameEntry.Start' twice", false}};
    for (const auto& each : cases)
    {
        Load(each.variant);
        Step(2);
        EXPECT_FALSE(finished);
        EXPECT_THAT(failure, HasSubstr(each.reason));
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(each.reason)));
        EXPECT_EQ(log.Has("probe Update"), each.updated) << each.variant;
        Boot();
        log.Clear();
    }
}

TEST_F(HotfixLoaderTest, AMissingOrBrokenAssetLoadsNothingAndMayBeTriedAgain)
{
    FileSystem::Current().Remove(project / "Assets/GameMain/GMResources/HotfixDLL/Probe.pdb.bytes");
    EXPECT_FALSE(Load("full"));
    EXPECT_THAT(failure, HasSubstr("Probe.pdb.bytes"));

    // Puts both assets back, so that the broken library is the one fault left in the second
    // attempt.
    PlaceModule();
    WriteAsset("HotfixDLL/Probe.dll.bytes", "<html>");
    EXPECT_FALSE(Load("full"));
    EXPECT_THAT(failure, HasSubstr("not a 64-bit shared object"));
    EXPECT_FALSE(GameEntry::HotfixLoader->Assembly());
    EXPECT_THAT(TakeCalls(), IsEmpty());

    PlaceModule();
    EXPECT_TRUE(Load("full"));
}

TEST_F(HotfixLoaderTest, ForwardingUpdateAllocatesNothing)
{
    ASSERT_TRUE(Load("counting"));
    // Runs the first Update before counting begins. The counting variant is needed because a
    // logged line would itself allocate.
    Step();
    GameEntry::Channel = 0;

    const Testing::AllocationCounter allocations;
    Scene::RunFrame();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(GameEntry::Channel, 1);

    // Proves that the counter does notice allocations, without which the zero above would mean
    // nothing.
    SceneObject::Create("Control");
    EXPECT_GT(allocations.Count(), 0);
}

} // namespace
