#pragma once

#include <cstddef>
#include <functional>

namespace vorpel {

/// Calls `work` with each index below `count`, on all cores, and returns when they are done. After a failure no later
/// index is begun, and the failure of the lowest index is thrown: the one that a plain loop would have met.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace vorpel
