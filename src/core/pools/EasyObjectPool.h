#pragma once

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
        if (taken == pool.size()) return all.emplace_back(createFunc());
        T item = std::move(pool[taken++]);
        if (2 * taken >= pool.size()) pool.erase(pool.begin(), pool.begin() + std::exchange(taken, 0));
        return item;
    }

    void PushBack(T item) { pool.push_back(std::move(item)); }

    /// Clears and forgets every item that was made, also those still handed out.
    void Clear() {
        for (const T& item : std::exchange(all, {})) {
            if (clearFunc) clearFunc(item);
        }
        pool.clear();
        taken = 0;
    }

    /// Every item made, free or not, in the order of making.
    const std::vector<T>& All() const { return all; }

private:
    // A queue in a vector, since a deque allocates as items go round. Its first entries have been taken.
    std::vector<T> pool;
    size_t taken = 0;
    std::vector<T> all;
    OPCreateDelegate createFunc;
    OPClearDelegate clearFunc;
};

} // namespace vorpel
