#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vorpel {

/// The list of all `Static` variables.
class Statics {
public:
    /// Returns every one to its first value. The world does this as it ends, while its devices are still there.
    static void Reset();

    Statics(const Statics&) = delete;
    Statics& operator=(const Statics&) = delete;

protected:
    Statics();
    ~Statics() = default;

private:
    virtual void Restore() = 0;

    Statics* next;
};

/// A variable of static storage that lasts as long as the world does: through every soft restart, but not into the
/// next world of the same process. It holds what the Parts keep across soft restarts: the static fields and events of
/// their classes, the settings and caches of their managers, the script state's loader. The frame loop's own state is
/// the world's (`KernelState`), and the table of handles outlives every world.
template <class T>
class Static final : Statics {
public:
    Static() : value(), construct([](T* place) { std::construct_at(place); }) {}
    explicit Static(const T& first) : value(first), construct([first](T* place) { std::construct_at(place, first); }) {}

    Static& operator=(T replacement) {
        value = std::move(replacement);
        return *this;
    }

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Restore() override {
        std::destroy_at(&value);
        construct(&value);
    }

    T value;
    std::function<void(T*)> construct;
};

} // namespace vorpel
