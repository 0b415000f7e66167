#pragma once

#include "engine/object/Object.h"

namespace vorpel {

/// The table "LuaCMD", whose `require_bytes` runs a text asset, a byte array or a string as a chunk.
class LuaCMDHelper {
public:
    static void Describe(Class<LuaCMDHelper>& c);
};

} // namespace vorpel
