#pragma once

#include <cstddef>
#include <functional>

namespace vorpel {

/// How often this thread calls `operator new` while it does `work`.
std::size_t CountAllocations(const std::function<void()>& work);

/// The bytes that the process has allocated and not yet freed, by whichever allocator is in use.
std::size_t LiveHeapBytes();

} // namespace vorpel
