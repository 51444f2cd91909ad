#include "framework/resource/WorkerPool.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <atomic>
#include <new>

namespace
{

using Framework::WorkerPool;

TEST(WorkerPools, RunAllRethrowsTheFirstErrorInTheSpanOnceEveryJobHasEnded)
{
    WorkerPool pool(2);
    std::atomic<int> ended = 0;
    const auto fail = [&](const char* text)
    {
        return [&ended, text]
        {
            ++ended;
            throw std::runtime_error(text);
        };
    };
    const std::function<void()> jobs[] = {[&] { ++ended; }, fail("second"), fail("third")};
    EXPECT_THAT([&] { pool.RunAll(jobs); }, testing::ThrowsMessage<std::runtime_error>("second"));
    EXPECT_EQ(ended, 3);
}

// The posted jobs wait for the first, which runs on the calling thread once the posting is over, so each of them is
// still running when a later one cannot be posted.
TEST(WorkerPools, RunAllWaitsForWhatWasPostedWhenPostingFails)
{
    if (!Testing::AllocationFault::IsAvailable())
        GTEST_SKIP() << "A sanitizer's allocator cannot be made to fail.";

    WorkerPool pool(3);
    int faults = 0;
    for (int allocation = 1;; ++allocation)
    {
        SCOPED_TRACE(allocation);
        std::atomic<bool> isOpen = false;
        std::atomic<int> started = 0;
        std::atomic<int> ended = 0;
        const auto waitForTheFirst = [&]
        {
            ++started;
            isOpen.wait(false);
            ++ended;
        };
        const std::function<void()> jobs[] = {[&]
                                              {
                                                  isOpen = true;
                                                  isOpen.notify_all();
                                              },
                                              waitForTheFirst, waitForTheFirst, waitForTheFirst};
        bool hasStruck = false;
        bool isReported = false;
        try
        {
            const Testing::AllocationFault fault(allocation);
            pool.RunAll(jobs);
            hasStruck = fault.HasStruck();
        }
        catch (const std::bad_alloc&)
        {
            hasStruck = isReported = true;
        }
        EXPECT_EQ(ended, started.load());
        // Those that were not posted do not run late, and do not hold the test up.
        isOpen = true;
        isOpen.notify_all();
        if (!hasStruck)
            break;
        EXPECT_TRUE(isReported);
        faults += isReported;
    }
    EXPECT_GE(faults, 3);
}

} // namespace
