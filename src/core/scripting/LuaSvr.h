#pragma once

#include "core/scripting/LuaSvrGameObject.h"

namespace vorpel {

/// The script host: it owns the Lua state, puts the classes and libraries before the scripts, and ticks them.
class LuaSvr : public std::enable_shared_from_this<LuaSvr> {
public:
    /// The classes to register, in order.
    using BindList = std::vector<const ClassInfo*>;

    static inline Static<Ref<LuaSvrGameObject>> lgo;

    /// Registers the engine's classes, its UI classes and then `programClasses`, and starts the tick.
    void BlockInit(const BindList& programClasses);

    /// Ends the driver, and with it the scripts' waits. The state is for the caller to close.
    void Destroy();

    const std::shared_ptr<LuaState> luaState = LuaState::Open();
    int bindProgress = 0; ///< From 0 to 100.

private:
    void doBind(const BindList& programClasses);
    void doinit();
    void tick();
    bool HasStackMoved();

    int errorReported = 0; ///< The height of the stack when it was last reported.
    bool inited = false;
};

} // namespace vorpel
