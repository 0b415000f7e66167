#pragma once

#include <cstddef>
#include <functional>

namespace vorpel {

/// How often this thread calls `operator new` while it does `work`.
std::size_t CountAllocations(const std::function<void()>& work);

} // namespace vorpel
