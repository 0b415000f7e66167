#pragma once

#include "engine/toolkit/canvas/Pointer.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

/// Raises the pointer events of the UI, and of the colliders that a camera's `PhysicsRaycaster` lets the pointer reach,
/// and keeps the UI's focus. While it is disabled the UI takes no input.
class EventSystem : public Behaviour {
public:
    static void Describe(Class<EventSystem, Behaviour>& c);

    /// The scene's event system. A scene without one gets one now.
    static EventSystem& Current();

    /// The object that has the focus, or null.
    static GameObject* Selected();

    /// Null takes the focus away.
    static void Select(GameObject* object);

    /// Whether a press of the mouse, or of the first finger, would now hit a graphic.
    static bool IsPointerOverGameObject();

    void Awake() override;

    /// Once a frame.
    void RaiseEvents();

private:
    bool FollowFingers();
    void DropLiftedFingers();
    void FollowMouse();
    void Press(Pointer& pointer);

    std::vector<Pointer> fingers;
    Pointer mouse{PointerEventData::mouseId, {}};
    Vector2 mousePosition;
    bool isMouseInUse = false;
    Ref<GameObject> selected;
};

} // namespace vorpel
