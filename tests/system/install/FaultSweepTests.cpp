// Whatever goes wrong at whichever file operation, the next start runs one whole version and knows which.

#include "engine/base/Format.h"
#include "engine/io/FileSystem.h"
#include "shell/core/GameEntry.h"
#include "shell/startup/ProcedureTools.h"
#include "shell/startup/UpdateResourceForm.h"
#include "system/install/InstallTest.h"

#include <set>

namespace Testing
{
namespace
{

using Engine::Format;

class FaultSweep : public InstallTest, public testing::WithParamInterface<std::string>
{
protected:
    FaultSweep()
    {
        LightenStartupScreen();
        game.Configure(GetParam());
    }

    void Install(int packaged, int released)
    {
        game.Package(packaged);
        game.Release(released);
        Play(released);
    }

    /// Interrupts the next start in every way and at every operation. That start is to take the game to `newest`
    /// from `oldest`, which is the least that may run afterwards.
    void Sweep(int oldest, int newest)
    {
        const std::pair<FileFault, const char*> faults[] = {{FileFault::FullDisk, "a full disk"},
                                                            {FileFault::PowerCut, "a power cut"},
                                                            {FileFault::Kill, "a kill"},
                                                            {FileFault::PowerCutKeepingNames, "lost contents"}};
        const Files before = ReadData();
        for (const auto& [fault, name] : std::span(faults).first(IsSampled ? 2 : std::size(faults)))
        {
            int operation = 1 + MomentStride / 2;
            for (; !HasFailure(); operation += MomentStride)
            {
                SCOPED_TRACE(Format("after {0} at operation {1}", name, operation));
                WriteData(before);
                const std::optional<Files> left = Interrupt(fault, operation, newest);
                if (!left)
                    break;
                if (m_tried.insert(*left).second)
                    ExpectRecovery(*left, oldest, newest, isRepair);
            }
            ASSERT_FALSE(HasFailure());
            if (fault == FileFault::PowerCut)
                ExpectNothingLeftToDo(newest);
            std::printf("With %s: %d moments, %zu states so far.\n", name, (operation - 1) / MomentStride,
                        m_tried.size());
            EXPECT_GT(operation, 5);
        }
    }

    bool isRepair = false;

private:
    /// What the fault leaves in the data folder. Nothing when the module was running before that operation came.
    std::optional<Files> Interrupt(FileFault fault, int operation, int newest)
    {
        Zulmar::ProcedureTools::DoneRepare = isRepair;
        Start(fault, operation);
        const bool goesOn = fault == FileFault::FullDisk;
        const std::string dialog = AwaitDialog([&] { return !goesOn && disk->HasStruck(); });
        const bool wasStruck = disk->HasStruck();
        if (!goesOn)
            Stop();
        Files left = ReadData();
        if (goesOn && dialog != Whole(newest) && !m_tried.contains(left))
            ExpectRetryToFinish(dialog, newest);
        Stop();
        return wasStruck ? std::optional(std::move(left)) : std::nullopt;
    }

    void ExpectRetryToFinish(const std::string& dialog, int newest)
    {
        ASSERT_FALSE(dialog.starts_with("Found")) << dialog;
        disk->Relent();
        Zulmar::GameEntry::StartupForm()->OnBtn1Click();
        EXPECT_EQ(AwaitDialog(), Whole(newest)) << "Room was made, and the retry pressed.";
    }

    /// Once the module has run on a version, no power cut takes it back, and a start needs no room.
    void ExpectNothingLeftToDo(int newest)
    {
        Start(FileFault::FullDisk, 1);
        EXPECT_EQ(Zulmar::GameEntry::LocalVersionInfo.InternalResourceVersion, newest);
        EXPECT_EQ(AwaitDialog(), Whole(newest));
        Stop();
    }

    /// Equal files make an equal start, and many operations leave no lasting trace.
    std::set<Files> m_tried;
};

TEST_P(FaultSweep, FirstUnpack)
{
    game.Package(1);
    game.Release(1);
    Sweep(1, 1);
}

TEST_P(FaultSweep, UnpackAfterAnApplicationUpdate)
{
    Install(1, 2);
    game.Configure(R"({"APPVersion": "1.0.1"})");
    game.Package(3);
    game.Release(3);
    Sweep(3, 3);
}

TEST_P(FaultSweep, HotUpdate)
{
    Install(1, 2);
    game.Release(3);
    Sweep(2, 3);
}

TEST_P(FaultSweep, Repair)
{
    Install(1, 2);
    Engine::FileSystem::Current().Remove(game.FindFile(game.data, "Probe/A"));
    game.Damage(game.FindFile(game.data, "Probe/C"));
    isRepair = true;
    Sweep(2, 2);
}

INSTANTIATE_TEST_SUITE_P(Install, FaultSweep, testing::ValuesIn(Configurations()), NameOfConfiguration);

} // namespace
} // namespace Testing
