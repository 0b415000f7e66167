#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Class.h"

namespace vorpel {

template <class T>
struct TimelineKey {
    static void Describe(Class<TimelineKey>& c) {
        c.template Field<&TimelineKey::time>("time", Authored);
        c.template Field<&TimelineKey::value>("value", Authored);
        c.template Field<&TimelineKey::hold>("hold", Authored);
    }

    float time = 0;
    T value{};
    bool hold = false; ///< Keeps the value until the next key, in place of moving towards it.
};

/// The keys of one property of a bone or slot, in the order of their times.
template <class T>
using Timeline = std::vector<TimelineKey<T>>;

/// The value at `time`, which is `rest` before the first key. What cannot be blended changes at its keys.
template <class T>
T ValueAt(const Timeline<T>& keys, float time, const T& rest) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &TimelineKey<T>::time);
    if (next == keys.begin()) return rest;
    const TimelineKey<T>& key = *std::prev(next);
    if constexpr (requires { key.value* time; }) {
        if (next != keys.end() && !key.hold)
            return Lerp(key.value, next->value, InverseLerp(key.time, next->time, time));
    }
    return key.value;
}

} // namespace vorpel
