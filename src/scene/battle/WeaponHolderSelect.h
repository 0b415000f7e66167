#pragma once

#include "engine/toolkit/base/EventHandlers.h"

namespace vorpel {

/// Tells scripts of a click on a weapon holder.
class WeaponHolderSelect final : public Behaviour, public IPointerClickHandler {
public:
    static void Describe(Class<WeaponHolderSelect, Behaviour>& c);

    void OnPointerClick(PointerEventData&) override { onClick(); }

    Callback<void()> onClick;
};

} // namespace vorpel
