#pragma once

#include "engine/toolkit/controls/Toggle.h"

namespace vorpel {

/// A toggle that shows its child "select" while it is on and "unselect" while it is off. It does so only when it has
/// both, and a child "ctrl", as it starts.
class TToggle final : public Toggle {
public:
    static void Describe(Class<TToggle, Toggle>& c);

    void Start() override;
    void OnDestroy() override;

private:
    void ShowChild();

    Ref<Transform> unselect;
    Ref<Transform> select;
};

} // namespace vorpel
