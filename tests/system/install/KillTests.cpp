#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "support/WaitUntil.h"
#include "system/install/InstallTest.h"

#include <algorithm>
#include <csignal>
#include <random>

namespace Testing
{
namespace
{

class KilledPlayer : public InstallTest
{
protected:
    /// Kills the real player somewhere between the start of its unpack and the end of its hot update. The log is the
    /// clock, so that the moments spread alike on a fast machine and on a busy one.
    void SweepKills(int count)
    {
        game.Package(1);
        game.Release(2);
        const ProgramResult undisturbed = game.Play("wait procedure ProcedureLogin\nquit");
        ASSERT_EQ(undisturbed.status, 0) << undisturbed.errors;

        const int seed = testing::UnitTest::GetInstance()->random_seed();
        std::printf("The moments come from --gtest_random_seed=%d.\n", seed);
        std::mt19937 random(seed);
        std::uniform_int_distribution lines(LinesBefore(undisturbed.output, "StreamingAssetsUpdateVersion"),
                                            LinesBefore(undisturbed.output, "ProcedurePreload"));
        for (int i = 0; i < count && !HasFailure(); ++i)
        {
            const int line = lines(random);
            const std::chrono::microseconds delay(random() % 3000);
            SCOPED_TRACE(Engine::Format("after a kill {0} microseconds after line {1}", delay.count(), line));
            WriteData({});
            Kill(line, delay);
            ExpectRecovery(ReadData(), 1, 2);
        }
    }

private:
    static int LinesBefore(std::string_view output, std::string_view text)
    {
        return static_cast<int>(std::ranges::count(output.substr(0, output.find(text)), '\n'));
    }

    void Kill(int line, std::chrono::microseconds delay)
    {
        ChildProcess player(game.PlayerCommand("wait text the kill"));
        EXPECT_TRUE(WaitUntil([&] { return LinesBefore(player.Output(), Whole(2)) >= line || !player.IsRunning(); }));
        std::this_thread::sleep_for(delay);
        player.Signal(SIGKILL);
        EXPECT_EQ(player.Wait(), 128 + SIGKILL) << player.Errors();
    }
};

constexpr int KillCount = 1 + 11 / MOMENT_STRIDE;

TEST_F(KilledPlayer, RecoversWithPackedResources)
{
    SweepKills(KillCount);
}

TEST_F(KilledPlayer, RecoversWithUnpackedResources)
{
    game.Configure(R"({"ResourceType": 7})");
    SweepKills(KillCount);
}

} // namespace
} // namespace Testing
