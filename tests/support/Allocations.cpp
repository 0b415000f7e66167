/*
 * Measures heap use by running totals: the replaced `operator new`, or the sanitizer's hook, adds
 * to two counters that belong to the calling thread. The measuring functions note the counters,
 * run the work and return the difference, so they can be nested, and work done on other threads
 * does not show up.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

#include <malloc.h>

#ifdef VORPEL_SANITIZED
#include <sanitizer/allocator_interface.h>
#endif

namespace {

thread_local std::size_t allocations = 0;
thread_local std::size_t allocatedBytes = 0;

} // namespace

#ifdef VORPEL_SANITIZED

// The sanitizers keep their own allocator, and say when it is used.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t size) {
    ++allocations;
    allocatedBytes += size;
}

#else

void* operator new(std::size_t size) {
    ++allocations;
    allocatedBytes += size;
    // `malloc(0)` may give null, which would look like exhausted memory here. The totals still
    // record 0 bytes.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

std::size_t vorpel::CountAllocations(const std::function<void()>& work) {
    const std::size_t before = allocations;
    work();
    return allocations - before;
}

vorpel::Allocated vorpel::MeasureAllocations(const std::function<void()>& work) {
    const Allocated before{allocations, allocatedBytes};
    work();
    return {allocations - before.count, allocatedBytes - before.bytes};
}

std::size_t vorpel::LiveHeapBytes() {
#ifdef VORPEL_SANITIZED
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are not in `uordblks`.
    return heap.uordblks + heap.hblkhd;
#endif
}
