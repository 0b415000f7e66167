#pragma once

#include "ui/controls/buttons/TButton.h"

namespace vorpel {

/// A button that the player can drag about its canvas, and that reports how hard it is pressed.
class THoverButton final : public TButton, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Class<THoverButton, TButton>& c);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnBeginDrag(PointerEventData&) override { isDraging = true; }
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData&) override { isDraging = false; }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

    Callback<void(float)> pressureChange; ///< From 0 to 1, every frame for each finger on it while it is held.
    Callback<void()> restoreEvent;        ///< As it is enabled, and as a press ends.

private:
    Canvas& HomeCanvas();
    void EndPress();

    Ref<Canvas> canvas;
    bool isDraging = false;
    bool isHeld = false;
};

} // namespace vorpel
