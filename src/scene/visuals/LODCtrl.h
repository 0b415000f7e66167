#pragma once

#include "engine/world/Behaviour.h"
#include "scene/visuals/LODSwitch.h"

namespace vorpel {

/// Deactivates its object by the level of detail.
class LODCtrl final : public LODSwitch<Behaviour> {
public:
    static void Describe(Class<LODCtrl, Behaviour>& c);

private:
    void SetShow(bool isShown) override { gameObject().SetActive(isShown); }
};

} // namespace vorpel
