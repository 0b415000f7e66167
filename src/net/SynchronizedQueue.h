#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace vorpel {

/// Carries what a link's threads come upon over to the main thread, oldest first. It keeps count of the bytes that
/// its items hold, as their adders tell it, so that an adder can wait until the taker has made room.
template <class T>
class SynchronizedQueue {
public:
    void Add(T item, size_t bytes = 0) {
        const std::scoped_lock lock(mutex);
        items.push_back({std::move(item), bytes});
        byteCount += bytes;
        changed.notify_all();
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        items.clear();
        byteCount = 0;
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
        Entry oldest = std::move(items.front());
        items.pop_front();
        byteCount -= oldest.bytes;
        changed.notify_all();
        return std::move(oldest.item);
    }

    /// Sleeps while the items hold `limit` bytes or more. Gives false when `stop` was asked for before there was room.
    bool WaitForRoom(size_t limit, std::stop_token stop) {
        std::unique_lock lock(mutex);
        return changed.wait(lock, stop, [&] { return byteCount < limit; });
    }

    size_t Count() const {
        const std::scoped_lock lock(mutex);
        return items.size();
    }

    size_t ByteCount() const {
        const std::scoped_lock lock(mutex);
        return byteCount;
    }

private:
    struct Entry {
        T item;
        size_t bytes;
    };

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Entry> items;
    size_t byteCount = 0;
};

} // namespace vorpel
