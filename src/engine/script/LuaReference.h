#pragma once

#include <atomic>
#include <mutex>
#include <unordered_map>

#include "engine/object/Callback.h"

namespace vorpel {

class LuaState;

/// The tie between a Lua state and the references into it, which may outlive it and may be dropped on any thread.
class ReleaseQueue {
public:
    explicit ReleaseQueue(LuaState& state) : state(&state) {}

    /// Null once the state has closed.
    LuaState* State() const;
    void Close() { state = nullptr; }

    /// From any thread.
    void Post(int reference);

    /// Releases as many as have been posted by now.
    void Drain(lua_State* L);

private:
    friend std::shared_ptr<CallTarget> ReferenceTo(lua_State*, int);

    std::atomic<LuaState*> state;
    std::unordered_map<int, std::weak_ptr<CallTarget>> living;
    std::mutex mutex;
    std::vector<int> posted;
};

void OpenReferences(lua_State* L);

/// Holds the value at an absolute index. One value always gives the same object, for as long as that is held.
std::shared_ptr<CallTarget> ReferenceTo(lua_State* L, int index);

/// Pushes nil for a reference into another state.
void PushReference(lua_State* L, const CallTarget& reference);

} // namespace vorpel
