#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Class.h"

namespace vorpel {

template <class T>
struct TimelineKey {
    static void Describe(Class<TimelineKey>& c) {
        c.Doc("A key of one property of a bone or slot: its value at a moment of the animation.");
        c.template Field<&TimelineKey::time>("time", Authored)
            .Doc("When it comes, in seconds from the animation's start.");
        c.template Field<&TimelineKey::value>("value", Authored).Doc("The property's value at `time`.");
        c.template Field<&TimelineKey::hold>("hold", Authored)
            .Doc("Keeps `value` until the next key, in place of moving towards that key's value.");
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
