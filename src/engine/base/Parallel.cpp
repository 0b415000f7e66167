/*
 * The calling thread and its helpers draw indices from one shared counter until it reaches
 * `count`; failures wait in a slot per index until the helpers are joined.
 */
#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace vorpel {

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception&) {
                failures[index] = std::current_exception();
                // Indices go out in rising order, so those below a failed one are already taken
                // and still run; the lowest failure is therefore among the slots.
                next = count;
            }
        }
    };

    std::vector<std::jthread> others;
    const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
    for (size_t i = 1; i < threads; ++i) others.emplace_back(takeTurns);
    takeTurns();
    // Joins the helpers, which write to `failures`, before it is read.
    others.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

} // namespace vorpel
