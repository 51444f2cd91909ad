/*
 * Keeps one atomic counter for the whole process. Relaxed order is enough to count, but it
 * publishes no other data between threads.
 */
#include "engine/render/RenderRevision.h"

#include <atomic>

namespace Engine
{
namespace
{

std::atomic<std::uint64_t> s_renderRevision;

} // namespace

void RenderRevision::Advance()
{
    s_renderRevision.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t RenderRevision::Current()
{
    return s_renderRevision.load(std::memory_order_relaxed);
}

} // namespace Engine
