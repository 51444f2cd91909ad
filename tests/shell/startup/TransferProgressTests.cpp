/*
 * Checks how the loading bar and its size text follow a resource download. The tests boot the
 * shell, enter the update procedure and then play the downloader themselves, firing start,
 * changed, success and failure events at it. The procedure adds up the bytes reported per resource
 * and shows them against the total given beforehand, so each check depends on the events fired
 * earlier.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/startup/UpdateProcedures.h"
#include "shell/startup/UpdateResourceForm.h"
#include "support/shell/ShellTest.h"

namespace Testing
{
namespace
{

using namespace Framework;
using Zulmar::GameEntry;

/// The download procedure, held at the network gate so that the test alone tells it of resources.
class TransferProgressTest : public ShellTest
{
protected:
    void Enter(std::int64_t total)
    {
        Boot();
        GameEntry::StartupForm()->SetLoadingBarVisible(true);
        Engine::Device::Current().reachability = Engine::NetworkReachability::CarrierData;
        std::vector<std::unique_ptr<State>> states;
        states.push_back(std::make_unique<Zulmar::ProcedureUpdateResources>());
        machine.emplace(std::move(states));
        Zulmar::TransferProcedure::LeaveCounts(*machine, {.updateCount = 3, .updateTotalCompressedLength = total});
        machine->ChangeState<Zulmar::ProcedureUpdateResources>();
    }

    template <class Args>
    void Tell(const char* name, int Args::* field = nullptr, int value = 0)
    {
        auto args = std::make_unique<Args>();
        args->name = name;
        if (field)
            *args.*field = value;
        GameEntry::Event->FireNow({}, std::move(args));
    }

    static float Bar() { return GameEntry::StartupForm()->Owner().GetComponentInChildren<Engine::Slider>()->Value(); }

    std::optional<StateMachine> machine;
};

TEST_F(TransferProgressTest, SumsTheResourcesAndTakesBackAFailedTry)
{
    Enter(6000);
    Tell<ResourceUpdateStartEventArgs>("a");
    Tell<ResourceUpdateStartEventArgs>("b");
    Tell("a", &ResourceUpdateChangedEventArgs::currentLength, 600);
    Tell("a", &ResourceUpdateSuccessEventArgs::compressedLength, 1000);
    Tell("b", &ResourceUpdateChangedEventArgs::currentLength, 500);
    // The success replaces a's 600 with its 1000, and b adds 500: 1500 / 6000 = 0.25.
    EXPECT_EQ(Bar(), 0.25f);

    // The failure drops b's 500 and leaves a's 1000; 6000 / 1024 is shown as 5.86 KB.
    Tell("b", &ResourceUpdateFailureEventArgs::totalRetryCount, 3);
    EXPECT_TRUE(Engine::Text::FindShown("1000 Bytes / 5.86 KB"));
    Tell<ResourceUpdateStartEventArgs>("b");
    Tell("b", &ResourceUpdateSuccessEventArgs::compressedLength, 2000);
    // A name that had no start event is logged once and adds nothing, so 1000 + 2000 stays half of
    // 6000.
    Tell("never started", &ResourceUpdateChangedEventArgs::currentLength, 500);
    EXPECT_EQ(Bar(), 0.5f);
    EXPECT_TRUE(Engine::Text::FindShown("2.93 KB / 5.86 KB"));
    EXPECT_EQ(log.Count("is invalid"), 1);

    // After the shutdown the procedure no longer listens; otherwise the next event would take b's
    // 2000 down to 0 and move the bar.
    machine->Shutdown();
    Tell("b", &ResourceUpdateChangedEventArgs::currentLength, 0);
    EXPECT_EQ(Bar(), 0.5f);
}

TEST_F(TransferProgressTest, NothingAtAllIsAFullBar)
{
    Enter(0);
    Tell<ResourceUpdateStartEventArgs>("empty");
    Tell<ResourceUpdateSuccessEventArgs>("empty");
    EXPECT_EQ(Bar(), 1);
}

} // namespace
} // namespace Testing
