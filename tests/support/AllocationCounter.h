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

/// The bytes that all threads hold of the heap.
std::int64_t HeapInUse();

} // namespace Testing
