#pragma once

#include "engine/script/LuaState.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// The script host's place in the frame. It ticks the host, and spreads a full cycle of the collector over frames:
/// every so often, and soon after a script has asked for one.
class LuaSvrGameObject final : public Behaviour {
public:
    static void Describe(Class<LuaSvrGameObject, Behaviour>& c);

    /// An earlier request that is still open keeps its time.
    static void MarkGC();

    void Awake() override;
    void Update() override;

    std::shared_ptr<LuaState> state;
    Callback<void()> onUpdate;
};

} // namespace vorpel
