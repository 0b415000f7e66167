#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

class Canvas;

/// A plain stick that shows while its object is pressed. Its knob is the child "joyStick" of `stick`.
class TestStick final : public UIBehaviour,
                        public IPointerDownHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IPointerUpHandler {
public:
    static void Describe(Class<TestStick, UIBehaviour>& c);

    /// Acts as if the object had been pressed.
    void DoPointerDown();

    void OnPointerDown(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData&) override {}
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData&) override {}
    void OnPointerUp(PointerEventData& event) override;

    Ref<GameObject> stick;
    Ref<Canvas> canvas;
    Callback<void(Vector2)> dragCallBack;    ///< With the knob's place in the stick.
    Callback<void(Vector2)> endDragCallBack; ///< With the screen position.
    Callback<void(Vector2)> startCallBack;   ///< With the screen position.

private:
    Ref<Transform> stickRect;
    Ref<Transform> joyStick;
};

} // namespace vorpel
