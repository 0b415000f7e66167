#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Gives everything that is drawn on and below its object one sorting order, as it wakes.
class SetRendererQueue final : public Behaviour {
public:
    static void Describe(Class<SetRendererQueue, Behaviour>& c);

    static constexpr int noOrder = -1;

    static void SetOrder(GameObject& root, int order);

    void Awake() override;

    int sortingOrder = noOrder;
};

} // namespace vorpel
