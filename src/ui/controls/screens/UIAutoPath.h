#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Parks its object in a layer of the UI root whenever it is enabled.
class UIAutoPath final : public Behaviour {
public:
    static void Describe(Class<UIAutoPath, Behaviour>& c);

    /// Without a root it tries again until there is one.
    void SetParent();

    void OnEnable() override { SetParent(); }

    std::string uiRoot = "BasicUI";
    float uiLayer = 100; ///< Orders it among the parked objects; a newcomer goes after its equals.
    bool bSet = false;   ///< It has been parked.

private:
    Sequence Retry();
    int PlaceAmong(const Transform& layer) const;

    SequenceHandle retry;
};

} // namespace vorpel
