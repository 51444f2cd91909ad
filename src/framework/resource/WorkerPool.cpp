#include "framework/resource/WorkerPool.h"

#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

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

void WorkerPool::Stop()
{
    m_threads->stop();
    m_threads->join();
}

} // namespace Framework
