#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/world/GameObject.h"

namespace vorpel {

/// The scene objects that something is touching. One that has been destroyed can still be taken out.
///
/// They are kept in order of identity in one array: a unit touches a few others, and a battle asks every unit each
/// frame, which one short read answers where a hash table would reach into buckets and nodes all over the heap.
class CollisionSet {
public:
    void Add(const Ref<GameObject>& object) {
        const auto place = Find(object);
        if (place == objects.end() || place->Identity() != object.Identity()) objects.insert(place, object);
    }

    void Remove(const Ref<GameObject>& object) {
        const auto place = Find(object);
        if (place != objects.end() && place->Identity() == object.Identity()) objects.erase(place);
    }

    void Clear() { objects.clear(); }

    bool Contains(const Ref<GameObject>& object) const {
        if (!object) return false;
        const auto place = Find(object);
        return place != objects.end() && place->Identity() == object.Identity();
    }

private:
    /// Where the object is, or would go.
    std::vector<Ref<GameObject>>::const_iterator Find(const Ref<GameObject>& object) const {
        return std::ranges::lower_bound(objects, object.Identity(), std::less<>(), &Ref<GameObject>::Identity);
    }

    std::vector<Ref<GameObject>> objects;
};

} // namespace vorpel
