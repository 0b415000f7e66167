#pragma once

#include <unordered_map>

#include "engine/world/GameObject.h"

namespace vorpel {

/// The scene objects that something is touching. One that has been destroyed can still be taken out.
class CollisionSet {
public:
    void Add(const Ref<GameObject>& object) { objects.emplace(object.Identity(), object); }
    void Remove(const Ref<GameObject>& object) { objects.erase(object.Identity()); }
    void Clear() { objects.clear(); }
    bool Contains(const Ref<GameObject>& object) const { return object && objects.contains(object.Identity()); }

private:
    std::unordered_map<const void*, Ref<GameObject>> objects;
};

} // namespace vorpel
