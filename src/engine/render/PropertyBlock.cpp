/*
 * Stores shader property values in a flat list of id and value pairs and reads them back by kind.
 * Writes go through one setter that keeps a single entry per id. The typed getters share one
 * search and one fallback for whatever it does not yield.
 */
#include "engine/render/PropertyBlock.h"

namespace vorpel {
namespace {

template <class T>
T ValueOr(const PropertyValue* value, T fallback) {
    // `get_if` gives null for a null pointer as well as for another kind, so both cases end in the
    // fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

void PropertyBlock::Set(PropertyId id, PropertyValue value) {
    const auto found = std::ranges::find(entries, id, &Entry::first);
    if (found == entries.end()) {
        entries.emplace_back(id, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

const PropertyValue* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(entries, id, &Entry::first);
    return found != entries.end() ? &found->second : nullptr;
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return ValueOr(Find(id), 0.0f);
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    return ValueOr(Find(id), Vector4(0));
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 channels = GetVector(id);
    return {channels.r, channels.g, channels.b, channels.a};
}

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    return ValueOr(Find(id), Ref<Texture>());
}

} // namespace vorpel
