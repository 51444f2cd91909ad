#pragma once

#include <functional>
#include <memory>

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

    /// Waits for the jobs that are running. No other runs afterwards.
    void Stop();

private:
    struct Threads;

    std::unique_ptr<Threads> m_threads;
};

} // namespace Framework
