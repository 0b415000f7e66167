#pragma once

#include "engine/render/PropertyId.h"

namespace vorpel {

struct ShaderNameIDCache {
    /// The engine's table of names is the cache: it numbers a name once, for the whole process.
    static PropertyId GetID(std::string_view key) { return key; }
};

} // namespace vorpel
