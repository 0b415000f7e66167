#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "scene/battle/BattleTarget.h"

namespace vorpel {

/// The scene objects that something is touching. One that has been destroyed can still be taken out.
///
/// They are kept in order of identity in one array: a unit touches a few others, and a battle asks every unit each
/// frame, which one short read answers where a hash table would reach into buckets and nodes all over the heap.
class CollisionSet {
public:
    void Add(const Ref<GameObject>& object) {
        const auto place = Find(BattleTarget(object));
        if (place == objects.end() || *place != object) objects.insert(place, object);
    }

    void Remove(const BattleTarget& object) {
        const auto place = Find(object);
        if (place != objects.end() && *place == object.Identity()) objects.erase(place);
    }

    void Clear() { objects.clear(); }

    /// A destroyed object touches nothing, even before its contacts have ended.
    bool Contains(const BattleTarget& object) const {
        if (!object.Alive()) return false;
        const auto place = Find(object);
        return place != objects.end() && *place == object.Identity();
    }

private:
    /// Where the object is, or would go.
    std::vector<Ref<GameObject>>::const_iterator Find(const BattleTarget& object) const {
        return std::ranges::lower_bound(objects, object.Identity(), std::less<>());
    }

    std::vector<Ref<GameObject>> objects;
};

} // namespace vorpel
