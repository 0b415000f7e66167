#pragma once

#include <memory>
#include <optional>

#include "core/pools/EasyObjectPool.h"
#include "engine/base/Error.h"
#include "engine/base/Static.h"

namespace vorpel {

/// The pool of one type of shared record.
template <class T>
using SinglePool = EasyObjectPool<std::shared_ptr<T>>;

/// A pool for each type of record, kept through soft restarts. Using one before `Create` throws.
class SuperObjectPool {
public:
    /// An earlier pool of the type is dropped without being cleared.
    template <class T>
    static void Create(typename SinglePool<T>::OPCreateDelegate create,
                       typename SinglePool<T>::OPClearDelegate clear = {}) {
        pools<T>->emplace(std::move(create), std::move(clear));
    }

    template <class T>
    static std::shared_ptr<T> Get() {
        return PoolOf<T>().Get();
    }

    template <class T>
    static void Push(std::shared_ptr<T> item) {
        PoolOf<T>().PushBack(std::move(item));
    }

    template <class T>
    static void Remove() {
        PoolOf<T>().Clear();
        pools<T>->reset();
    }

private:
    template <class T>
    static SinglePool<T>& PoolOf() {
        if (!*pools<T>) throw Error("no pool has been created for this type");
        return **pools<T>;
    }

    template <class T>
    static inline Static<std::optional<SinglePool<T>>> pools;
};

} // namespace vorpel
