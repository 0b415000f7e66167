#pragma once

#include "scene/visuals/LODSwitch.h"
#include "ui/controls/references/ReferGameObjects.h"

namespace vorpel {

/// Disables the components that it lists by the level of detail.
class LODCtrlMono final : public LODSwitch<ReferGameObjects> {
public:
    static void Describe(Class<LODCtrlMono, ReferGameObjects>& c);

private:
    void SetShow(bool isShown) override;
};

} // namespace vorpel
