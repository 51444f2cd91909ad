#pragma once

#include <cstdint>

namespace Testing
{

/// Counts what this thread takes from the heap while this object lives.
class AllocationCounter
{
public:
    AllocationCounter();

    std::int64_t Count() const;

private:
    std::int64_t m_before;
};

/// Makes the Nth allocation that this thread asks of operator new throw std::bad_alloc, while this object lives.
/// Under a sanitizer, whose allocator it cannot reach, it is not available and brings no fault.
class AllocationFault
{
public:
    static bool IsAvailable();

    /// `allocation` counts from 1.
    explicit AllocationFault(int allocation);
    AllocationFault(const AllocationFault&) = delete;
    AllocationFault& operator=(const AllocationFault&) = delete;
    ~AllocationFault();

    bool HasStruck() const;
};

/// The bytes that all threads hold of the heap.
std::int64_t HeapInUse();

} // namespace Testing
