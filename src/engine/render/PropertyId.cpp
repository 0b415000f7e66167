#include "engine/render/PropertyId.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace vorpel {
namespace {

/// Ids are kept in constants that outlive every world, so the table is no `Static`. Loaders use it from their threads.
struct Names {
    std::mutex mutex;
    std::deque<std::string> byNumber{""};
    std::unordered_map<std::string_view, int> numbers{{"", 0}};

    static Names& Get() {
        static Names names;
        return names;
    }
};

} // namespace

PropertyId::PropertyId(std::string_view name) {
    Names& names = Names::Get();
    const std::lock_guard lock(names.mutex);
    if (const auto found = names.numbers.find(name); found != names.numbers.end()) {
        number = found->second;
        return;
    }
    number = static_cast<int>(names.byNumber.size());
    names.numbers.emplace(names.byNumber.emplace_back(name), number);
}

const std::string& PropertyId::Name() const {
    Names& names = Names::Get();
    const std::lock_guard lock(names.mutex);
    return names.byNumber[number];
}

} // namespace vorpel
