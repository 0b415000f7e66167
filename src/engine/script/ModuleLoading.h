#pragma once

#include <string>

struct lua_State;

namespace vorpel {

/// Sends `require`, `dofile` and `loadfile` through the loader hook, and nowhere else.
void OpenModuleLoading(lua_State* L);

/// Pushes the module's chunk. Throws when it is missing or does not load.
void LoadModule(lua_State* L, const std::string& module);

} // namespace vorpel
