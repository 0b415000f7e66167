#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace vorpel {

/// Keeps items for use again. `T` is a handle, such as a `Ref`. The pool neither resets, checks nor limits its items:
/// that is for its owner.
template <class T>
class EasyObjectPool {
public:
    using OPCreateDelegate = std::function<T()>;
    using OPClearDelegate = std::function<void(const T&)>;

    explicit EasyObjectPool(OPCreateDelegate createFunc, OPClearDelegate clearFunc = {})
        : createFunc(std::move(createFunc)), clearFunc(std::move(clearFunc)) {}

    /// The item that has been free the longest, or a new one.
    T Get() {
        if (pool.empty()) return all.emplace_back(createFunc());
        T item = std::move(pool.front());
        pool.pop_front();
        return item;
    }

    void PushBack(T item) { pool.push_back(std::move(item)); }

    /// Clears and forgets every item that was made, also those still handed out.
    void Clear() {
        for (const T& item : std::exchange(all, {})) {
            if (clearFunc) clearFunc(item);
        }
        pool.clear();
    }

    /// Every item made, free or not, in the order of making.
    const std::vector<T>& All() const { return all; }

private:
    std::deque<T> pool;
    std::vector<T> all;
    OPCreateDelegate createFunc;
    OPClearDelegate clearFunc;
};

} // namespace vorpel
