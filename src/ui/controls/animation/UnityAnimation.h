#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Passes the event "FinishCallback" of an animation clip on to the scripts.
class UnityAnimation final : public Behaviour {
public:
    static void Describe(Class<UnityAnimation, Behaviour>& c);

    void FinishCallback() { finishedCallBack(this); }

    Callback<void(UnityAnimation*)> finishedCallBack;
};

} // namespace vorpel
