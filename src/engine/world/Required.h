#pragma once

#include "engine/world/Component.h"

namespace vorpel {

/// What a handle or pointer leads to, where a component cannot work without it. Throws when it is missing, naming the
/// object and the field.
template <class Handle>
auto& Required(const Component& owner, const Handle& setting, std::string_view field) {
    if (!setting) throw Error("{} on \"{}\" has no {}", owner.Type().name, owner.Name(), field);
    return *setting;
}

} // namespace vorpel
