#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// An on-screen stick, found by the name of its object. Its own rectangle is the base, and its offset runs from the
/// middle, 0, to the rim, 1. It follows the one pointer that took hold of it.
class VirtualJoystick final : public UIBehaviour, public IPointerDownHandler {
public:
    static void Describe(Class<VirtualJoystick, UIBehaviour>& c);

    enum Mode { staticMode = 0, bottomMode = 1, dynamicMode = 2, hiddenMode = 3 };

    /// The last of that name that woke; null when there is none.
    static VirtualJoystick* Find(std::string_view name);

    /// While it is not activated it takes no input.
    bool IsActivated() const { return isActivated; }
    void SetActivated(bool activated);

    /// Switches the graphics of base and thumb, which are also what stops pointers.
    bool IsVisible() const { return isVisible; }
    void SetVisible(bool visible);

    /// In `dynamicMode` the stick shows only while it is held, where a press that hit no other UI landed; in all others
    /// it stays where it is. `bottomMode` also shows it at a fixed place, and `hiddenMode` hides it.
    void ChangeMode(int newMode);

    void Awake() override;
    void Update() override;
    void OnDisable() override { Release(); }
    void OnDestroy() override;
    void OnPointerDown(PointerEventData& event) override;

    Ref<RectTransform> thumb; ///< A child that follows the finger.
    Ref<GameObject> pointer;  ///< Optional. Active while the stick moves, with its y axis along the offset.
    Ref<RectTransform> area;  ///< Where a dynamic stick may be taken hold of; without one, anywhere.

    Callback<void(Vector2)> onTouchStart; ///< With the screen position.
    Callback<void()> onMoveStart;
    Callback<void(Vector2)> onMove; ///< With the offset, in every frame from the first move to the release.
    Callback<void()> onMoveEnd;
    Callback<void(bool)> onVisibilitySet;

private:
    const Camera* EventCamera() const;
    void WatchForPress();
    void Grab(int pointerId, Vector2 screenPoint);
    void Follow(Vector2 screenPoint);
    void Release();

    int mode = dynamicMode;
    bool isActivated = true;
    bool isVisible = true;
    bool isMoving = false;
    std::optional<int> holder;
};

} // namespace vorpel
