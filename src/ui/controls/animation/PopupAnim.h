#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Makes its object grow and fade in whenever it is shown.
class PopupAnim final : public Behaviour {
public:
    static void Describe(Class<PopupAnim, Behaviour>& c);

    void Start() override;
};

} // namespace vorpel
