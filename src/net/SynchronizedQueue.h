#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace vorpel {

/// Carries what a link's threads come upon over to the main thread, oldest first.
template <class T>
class SynchronizedQueue {
public:
    void Add(T item) {
        const std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
        changed.notify_all();
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        items.clear();
        changed.notify_all();
    }

    std::optional<T> Take() {
        return TakeOrWaitWhile([] { return false; });
    }

    /// Sleeps while the queue is empty and `mayCome` says yes. That is asked again after each `Clear`.
    template <class Predicate>
    std::optional<T> TakeOrWaitWhile(Predicate mayCome) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !items.empty() || !mayCome(); });
        if (items.empty()) return std::nullopt;
        T item = std::move(items.front());
        items.pop_front();
        return item;
    }

    size_t Count() const {
        const std::scoped_lock lock(mutex);
        return items.size();
    }

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<T> items;
};

} // namespace vorpel
