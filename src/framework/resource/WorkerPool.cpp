/*
 * Hands jobs to an asio thread pool that is kept behind a private type. Run posts one job and
 * returns; RunAll builds on Run, does the first job on the calling thread and blocks on a latch
 * until the others have ended. Stop stops the pool and then joins its threads.
 */
#include "framework/resource/WorkerPool.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include <exception>
#include <latch>
#include <vector>

namespace Framework
{

struct WorkerPool::Threads : asio::thread_pool
{
    using thread_pool::thread_pool;
};

WorkerPool::WorkerPool(int threads) : m_threads(std::make_unique<Threads>(threads)) {}

WorkerPool::~WorkerPool() = default;

void WorkerPool::Run(std::function<void()> job)
{
    asio::post(m_threads->get_executor(), std::move(job));
}

void WorkerPool::RunAll(std::span<const std::function<void()>> jobs)
{
    if (jobs.empty())
        return;
    std::vector<std::exception_ptr> errors(jobs.size());
    // Job 0 runs here and is not counted. Of 4 jobs, if posting job 2 throws, job 1 counts down
    // one and the handler the other 2, which makes the 3 awaited.
    std::latch ended(static_cast<std::ptrdiff_t>(jobs.size() - 1));
    // What is posted uses this frame, so it is left only once they have all ended.
    std::size_t posted = 1;
    try
    {
        for (; posted < jobs.size(); ++posted)
            Run(
                [&, i = posted]
                {
                    try
                    {
                        jobs[i]();
                    }
                    catch (...)
                    {
                        errors[i] = std::current_exception();
                    }
                    ended.count_down();
                });
    }
    catch (...)
    {
        errors[posted] = std::current_exception();
        ended.count_down(static_cast<std::ptrdiff_t>(jobs.size() - posted));
    }
    try
    {
        jobs[0]();
    }
    catch (...)
    {
        errors[0] = std::current_exception();
    }
    ended.wait();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

void WorkerPool::Stop()
{
    m_threads->stop();
    m_threads->join();
}

} // namespace Framework
