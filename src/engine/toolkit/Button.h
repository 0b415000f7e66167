/*
 * A selectable control that also receives pointer clicks and offers a shared `onClick` event to
 * listeners.
 */
#pragma once

#include "engine/toolkit/Event.h"
#include "engine/toolkit/Selectable.h"

namespace vorpel {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Class<Button, Selectable>& c);

    void OnPointerClick(PointerEventData& event) override;

    const SharedEvent<> onClick;
};

} // namespace vorpel
