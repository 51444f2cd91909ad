#include "engine/base/Strings.h"
#include "engine/io/FileSystem.h"
#include "engine/module/CodeModule.h"
#include "shell/core/GameEntry.h"
#include "support/AllocationCounter.h"
#include "support/WaitUntil.h"
#include "system/install/InstallTest.h"

#include <filesystem>

namespace Testing
{
namespace
{

using RepairRestart = InstallTest;

std::size_t CountThreads()
{
    return Engine::FileSystem::Native().List("/proc/self/task").size();
}

/// Sockets, pipes and files, but for the two memory files of each module.
int CountDescriptors()
{
    int count = 0;
    std::error_code closedMeanwhile;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        count +=
            !Engine::Contains(std::filesystem::read_symlink(entry, closedMeanwhile).native(), "memfd:SampleModule");
    return count;
}

/// What the dynamic linker and the table of types keep of each copy of the module.
std::int64_t HeapPerModule(const std::string& project, int count)
{
    const Engine::Bytes code = Engine::ReadFile(Deployment::FindFile(project, ".dll"));
    const Engine::Bytes symbols = Engine::ReadFile(Deployment::FindFile(project, ".pdb"));
    const std::int64_t before = HeapInUse();
    for (int i = 0; i < count; ++i)
        Engine::CodeModule::Load("SampleModule", code, symbols);
    return (HeapInUse() - before) / count;
}

TEST_F(RepairRestart, LeavesOnlyItsModuleBehind)
{
    constexpr int Restarts = 50 / MomentStride;
    constexpr int AllocatorSlack = 2048; // Freed blocks in a thread's cache count as in use.

    const auto repair = [this](int times)
    {
        for (int i = 0; i < times && !HasFailure(); ++i)
        {
            game.Damage(game.FindFile(game.data, "Probe/C"));
            ASSERT_EQ(Repair(), Whole(1));
            ASSERT_TRUE(log.Has("1 resources need to update"));
            log.Clear();
        }
        // With the screen goes its video, whose threads and buffers come and go as it plays.
        Zulmar::GameEntry::RemoveUpdateResourceForm();
        Step(2);
    };

    game.Configure(R"({"ResourceType": 7})");
    game.Package(1);
    game.Release(1);
    Start();
    ASSERT_EQ(AwaitDialog(), Whole(1));
    repair(1 + Restarts / 10); // What is made on first use is made now.

    const std::size_t threads = CountThreads();
    const int descriptors = CountDescriptors();
    const std::int64_t heap = HeapInUse();
    repair(Restarts);

    EXPECT_TRUE(WaitUntil([&] { return CountThreads() <= threads; })) << CountThreads() - threads << " more threads";
    EXPECT_TRUE(WaitUntil([&] { return CountDescriptors() <= descriptors; }))
        << CountDescriptors() - descriptors << " more descriptors";
    const std::int64_t heapPerRestart = (HeapInUse() - heap) / Restarts;
    EXPECT_LT(heapPerRestart, HeapPerModule(game.project, Restarts) + AllocatorSlack);
}

} // namespace
} // namespace Testing
