#include "Heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

void PreferLargePages()
{
    constexpr int MiB = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * MiB);
    mallopt(M_TOP_PAD, 128 * MiB);

    // A block that the heap has no room for makes it grow by the pad. Only what is touched takes memory.
    char* const oldEnd = static_cast<char*>(sbrk(0));
    void* const volatile block = std::malloc(MiB);
    std::free(block);
    madvise(oldEnd, static_cast<char*>(sbrk(0)) - oldEnd, MADV_HUGEPAGE);
}
