#pragma once

#include "engine/world/GameObject.h"

namespace vorpel {

/// The `T` of each child from `first` on, in child order. A child without one is passed over.
template <class T>
std::vector<Ref<T>> CollectChildren(const Transform& parent, int first = 0) {
    std::vector<Ref<T>> collected;
    for (int i = first; i < parent.ChildCount(); ++i) {
        if (T* component = parent.GetChild(i).gameObject().GetComponent<T>()) collected.emplace_back(component);
    }
    return collected;
}

} // namespace vorpel
