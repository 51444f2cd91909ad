/*
 * Kills the player process with SIGKILL at random moments of an install and checks that its data
 * can still be recovered. An undisturbed run comes first: its status shows that the set-up works,
 * and its output gives the range of log lines from which the moments are drawn. Each round then
 * calls WriteData, kills one player, and hands what is left to ExpectRecovery with the versions 1
 * and 2.
 */
#include "engine/base/Format.h"
#include "support/WaitUntil.h"
#include "system/install/InstallTest.h"

#include <algorithm>
#include <csignal>
#include <random>

namespace Testing
{
namespace
{

class KilledPlayer : public InstallTest, public testing::WithParamInterface<std::string>
{
protected:
    void KillAfter(int line, std::chrono::microseconds delay) const
    {
        ChildProcess player(game.PlayerCommand("wait text the kill"));
        // The wait also ends when the player does, so that one which dies early fails the status
        // check below.
        EXPECT_TRUE(
            WaitUntil([&] { return std::ranges::count(player.Output(), '\n') >= line || !player.IsRunning(); }));
        std::this_thread::sleep_for(delay);
        player.Signal(SIGKILL);
        EXPECT_EQ(player.Wait(), 128 + SIGKILL) << player.Errors();
    }
};

int LinesBefore(std::string_view output, std::string_view text)
{
    // If the text is missing, find returns npos and the newlines of the whole output count.
    return static_cast<int>(std::ranges::count(output.substr(0, output.find(text)), '\n'));
}

// The kills fall between the start of the unpack and the end of the hot update. The log is their clock, so that they
// spread alike on a fast machine and on a busy one.
TEST_P(KilledPlayer, LeavesAWholeVersion)
{
    constexpr int Kills = IsSampled ? 2 : 10;

    LightenStartupScreen();
    game.Configure(GetParam());
    game.Package(1);
    game.Release(2);
    const ProgramResult undisturbed = game.Play("wait procedure ProcedureLogin\nquit");
    ASSERT_EQ(undisturbed.status, 0) << undisturbed.errors;

    const int seed = testing::UnitTest::GetInstance()->random_seed();
    std::printf("The moments come from --gtest_random_seed=%d.\n", seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution lines(LinesBefore(undisturbed.output, "StreamingAssetsUpdateVersion"),
                                        LinesBefore(undisturbed.output, "ProcedurePreload"));
    for (int i = 0; i < Kills && !HasFailure(); ++i)
    {
        const int line = lines(random);
        // From 0 to 2999 microseconds, so that kills also land between two log lines.
        const std::chrono::microseconds delay(random() % 3000);
        SCOPED_TRACE(Engine::Format("after a kill {0} microseconds after line {1}", delay.count(), line));
        WriteData({});
        KillAfter(line, delay);
        ExpectRecovery(ReadData(), 1, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Install, KilledPlayer, testing::ValuesIn(Configurations()), NameOfConfiguration);

} // namespace
} // namespace Testing
