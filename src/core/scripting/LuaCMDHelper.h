#pragma once

namespace vorpel {

class LuaState;

/// The table "LuaCMD", whose `require_bytes` runs a text asset, a byte array or a string as a chunk.
class LuaCMDHelper {
public:
    static void Open(LuaState& state);
};

} // namespace vorpel
