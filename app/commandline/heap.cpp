#include "app/commandline/heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace slc {

void PrepareReportHeap()
{
    constexpr int pad = 32 << 20;          // a report of 65535 values touches under 16 MB
    constexpr std::uintptr_t huge = 2u << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);   // large arrays from the heap (32 MB is glibc's most)
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_TOP_PAD, pad);
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // More than the heap's free top holds, so that it grows now, by the pad; volatile, or the
    // compiler drops the pair.
    void *volatile grow = std::malloc(std::size_t(1) << 20);
    std::free(grow);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t first = (before + huge - 1) & ~(huge - 1);
    const std::uintptr_t last = after & ~(huge - 1);
    if (before != std::uintptr_t(-1) && last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
}

} // namespace slc
