#pragma once

#include <algorithm>
#include <cstddef>

namespace vorpel {

/// The one run of rows or vertices that covers all changes since the last upload.
struct ChangedRange {
    size_t first = 0;
    size_t count = 0;

    void Include(size_t otherFirst, size_t otherCount) {
        if (count == 0) first = otherFirst;
        const size_t end = std::max(first + count, otherFirst + otherCount);
        first = std::min(first, otherFirst);
        count = end - first;
    }
};

} // namespace vorpel
