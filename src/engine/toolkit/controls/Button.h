/*
 * A Selectable that also handles clicks and passes them on to the listeners of a shared event.
 */
#pragma once

#include "engine/toolkit/canvas/Selectable.h"
#include "engine/toolkit/events/Event.h"

namespace vorpel {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Class<Button, Selectable>& c);

    void OnPointerClick(PointerEventData& event) override;

    const SharedEvent<> onClick;
};

} // namespace vorpel
