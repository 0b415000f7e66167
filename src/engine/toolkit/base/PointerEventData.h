#pragma once

#include "engine/world/GameObject.h"

namespace vorpel {

class Camera;

/// The state of the mouse or of one finger, as its handlers see it. Make one with `std::make_shared`.
struct PointerEventData : Record {
    static void Describe(Class<PointerEventData, Record>& c);

    static constexpr int mouseId = -1;

    int pointerId = mouseId; ///< A finger has its touch's id.
    Vector2 position;        ///< In pixels from the bottom left of the screen.
    Vector2 delta;           ///< Since the frame before.
    Vector2 pressPosition;

    Ref<GameObject> pointerEnter;    ///< The graphic, or collider, that it is over.
    Ref<GameObject> rawPointerPress; ///< The graphic, or collider, that it went down on.
    Ref<GameObject> pointerPress;    ///< Whom the press belongs to.
    Ref<GameObject> pointerClick;    ///< Who gets the click; none once that has been cancelled.
    Ref<GameObject> pointerDrag;     ///< Who gets the drag.

    // The cameras of the canvases or raycasters that were hit; none for an overlay.
    Ref<Camera> enterEventCamera;
    Ref<Camera> pressEventCamera;

    bool dragging = false;
    bool useDragThreshold = true; ///< Cleared, the drag begins with the slightest move.
};

} // namespace vorpel
