#include "support/AllocationCounter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace
{

thread_local std::int64_t s_allocationsOnThread = 0;

// The allocations of this thread until the one that fails; none fails at 0.
thread_local int s_allocationsBeforeFault = 0;

} // namespace

// A sanitizer has an operator new of its own, and calls this hook from it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SANITIZER_ALLOCATES
#endif
#endif

#ifdef SANITIZER_ALLOCATES
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t)
{
    ++s_allocationsOnThread;
}
#else
void* operator new(std::size_t size)
{
    ++s_allocationsOnThread;
    if (s_allocationsBeforeFault > 0 && --s_allocationsBeforeFault == 0)
        throw std::bad_alloc();
    if (void* const memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

namespace Testing
{

AllocationCounter::AllocationCounter() : m_before(s_allocationsOnThread) {}

std::int64_t AllocationCounter::Count() const
{
    return s_allocationsOnThread - m_before;
}

bool AllocationFault::IsAvailable()
{
#ifdef SANITIZER_ALLOCATES
    return false;
#else
    return true;
#endif
}

AllocationFault::AllocationFault(int allocation)
{
    s_allocationsBeforeFault = IsAvailable() ? allocation : 0;
}

AllocationFault::~AllocationFault()
{
    s_allocationsBeforeFault = 0;
}

bool AllocationFault::HasStruck() const
{
    return IsAvailable() && s_allocationsBeforeFault == 0;
}

std::int64_t HeapInUse()
{
#ifdef SANITIZER_ALLOCATES
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

} // namespace Testing
