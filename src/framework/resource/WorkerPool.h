#pragma once

#include <functional>
#include <memory>
#include <span>

namespace Framework
{

/// Runs jobs on threads of its own, which start with the pool. With one thread they run in the order given.
class WorkerPool
{
public:
    explicit WorkerPool(int threads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    /// From any thread. `job` must not throw.
    void Run(std::function<void()> job);

    /// Runs the first job on the calling thread and the others on the pool, and returns when all have ended. Rethrows
    /// the error of the first job in the span that threw. A job that cannot be posted, for want of memory, fails with
    /// that error, and those after it do not run. Not from one of the pool's own threads.
    void RunAll(std::span<const std::function<void()>> jobs);

    /// Waits for the jobs that are running. No other runs afterwards.
    void Stop();

private:
    struct Threads;

    std::unique_ptr<Threads> m_threads;
};

} // namespace Framework
