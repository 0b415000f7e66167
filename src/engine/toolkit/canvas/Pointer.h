#pragma once

#include "engine/toolkit/base/PointerEventData.h"

namespace vorpel {

/// Turns the moves, presses and releases of the mouse or of one finger into events.
class Pointer {
public:
    Pointer(int id, Vector2 position);

    int Id() const { return id; }

    /// The first call of a frame. It raises exit, enter and the drag events.
    void MoveTo(Vector2 position);

    /// Looks what it is over now, a graphic or else a collider of the scene, and gives its object or null.
    GameObject* Aim();

    void Press(GameObject* hit);
    void Release();

    /// Ends a press without a click.
    void Cancel();

    /// It is no longer over anything.
    void Leave();

private:
    void Hover(GameObject* hit);
    void Drag();

    int id;
    std::shared_ptr<PointerEventData> event = std::make_shared<PointerEventData>();
    Ref<GameObject> entered;
    Ref<GameObject> toExit;
    std::optional<std::uint64_t> aimedAt; ///< The canvases' stamp at the last hit test.
    bool isPressed = false;
};

} // namespace vorpel
