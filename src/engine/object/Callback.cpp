/*
 * Keeps the functions of a callback in a shared list, which is copied before a change if anyone
 * else holds it. A call in progress walks its own snapshot and so does not notice entries being
 * added or removed.
 */
#include "engine/object/Callback.h"

#include <algorithm>

namespace vorpel {

Value CallTarget::Call(std::span<const Value>, const TypeInfo&) const {
    throw Error("A native callback cannot be called with these arguments");
}

Value CallTarget::Read(const TypeInfo& type) const {
    throw Error("expected {}, got a native callback", type.Name());
}

CallbackList::CallbackList(std::shared_ptr<CallTarget> target)
    : targets(std::make_shared<Targets>(1, std::move(target))) {}

CallbackList::operator bool() const {
    return targets && std::any_of(targets->begin(), targets->end(), [](const auto& each) { return each->IsAlive(); });
}

void CallbackList::Add(const CallbackList& other) {
    const auto added = other.Snapshot();
    if (!added) return;
    // When a callback is added to itself, `added` is a second holder of the list, so `Edit` makes
    // a copy and the insert below does not read from the list it grows.
    Targets& list = Edit();
    // Dropping the dead entries only when the list has to grow keeps adding cheap.
    if (list.size() == list.capacity()) std::erase_if(list, [](const auto& each) { return !each->IsAlive(); });
    list.insert(list.end(), added->begin(), added->end());
}

void CallbackList::Remove(const CallbackList& other) {
    const auto removed = other.Snapshot();
    if (!removed || !targets) return;
    Targets& list = Edit();
    for (const auto& target : *removed) {
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](auto& each) { return each->IsSameAs(*target); });
        // The base of a reverse iterator lies one past its element, hence the step. Taking A out
        // of A, B, A leaves A, B.
        if (last != list.rend()) list.erase(std::next(last).base());
    }
}

CallbackList::Targets& CallbackList::Edit() {
    if (!targets) {
        targets = std::make_shared<Targets>();
    } else if (targets.use_count() > 1) {
        targets = std::make_shared<Targets>(*targets);
    }
    return *targets;
}

} // namespace vorpel
