#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace vorpel {

/// At most one thing of each type. They go in the reverse order of their coming.
class TypeMap {
public:
    TypeMap() = default;
    TypeMap(TypeMap&&) = default;
    TypeMap& operator=(TypeMap&&) = default;
    ~TypeMap() { Clear(); }

    /// Takes the place of an earlier `T`.
    template <class T>
    void Set(std::type_identity_t<std::shared_ptr<T>> thing) {
        std::erase_if(entries, [](const Entry& entry) { return entry.key == &key<T>; });
        entries.push_back({&key<T>, std::move(thing)});
    }

    template <class T>
    T* Find() const {
        for (const Entry& entry : entries) {
            if (entry.key == &key<T>) return static_cast<T*>(entry.thing.get());
        }
        return nullptr;
    }

    void Clear() {
        while (!entries.empty()) {
            const std::shared_ptr<void> last = std::move(entries.back().thing);
            entries.pop_back();
        }
    }

private:
    struct Entry {
        const void* key;
        std::shared_ptr<void> thing;
    };

    template <class T>
    static constexpr char key = 0;

    std::vector<Entry> entries;
};

} // namespace vorpel
