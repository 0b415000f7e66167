#pragma once

#include <cstddef>
#include <functional>

namespace vorpel {

/// How often this thread calls `operator new` while it does `work`.
std::size_t CountAllocations(const std::function<void()>& work);

struct Allocated {
    std::size_t count = 0;
    std::size_t bytes = 0; ///< As asked for, without the allocator's own overhead.
};

/// The same, with the bytes asked for.
Allocated MeasureAllocations(const std::function<void()>& work);

/// The bytes that the process has allocated and not yet freed, by whichever allocator is in use.
std::size_t LiveHeapBytes();

} // namespace vorpel
