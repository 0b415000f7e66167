/*
 * Gives scripts callbacks for pointer events, and keeps two flags between those events to tell
 * dragged presses from clicks.
 */
#pragma once

#include "engine/toolkit/base/EventHandlers.h"

namespace vorpel {

/// Hands an object's presses and drags to scripts. A press whose drag `onDrag` has heard is no click.
class DragHandler final : public Behaviour,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler,
                          public IInitializePotentialDragHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler {
public:
    static void Describe(Class<DragHandler, Behaviour>& c);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    // Overwrites the flag in the event for this press, so a change to `useDragThreshold` counts
    // from the next press on.
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = useDragThreshold; }
    void OnBeginDrag(PointerEventData& event) override { onBeginDrag(event); }
    void OnDrag(PointerEventData& event) override;
    // Does not ask `isHand`, unlike `OnDrag`, so the end is heard even when the release has come
    // first.
    void OnEndDrag(PointerEventData& event) override { onEndDrag(event); }

    Callback<void(PointerEventData&)> onPointerDown;
    Callback<void(PointerEventData&)> onPointerUp;
    Callback<void(PointerEventData&)> onBeginDrag;
    Callback<void(PointerEventData&)> onDrag;
    Callback<void(PointerEventData&)> onEndDrag;
    Callback<void()> onClick;
    bool useDragThreshold = true;

private:
    bool isHand = false; ///< It is pressed.
    // `onDrag` has been called since the last press; this outlives the release, for the click to
    // read.
    bool isDrag = false;
};

} // namespace vorpel
