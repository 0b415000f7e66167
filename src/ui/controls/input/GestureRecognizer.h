#pragma once

#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

class Tween;

/// Closes a view with a swipe from the screen's left edge, while the view behind it slides in more slowly.
class GestureRecognizer final : public UIBehaviour,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IDragHandler {
public:
    static void Describe(Class<GestureRecognizer, UIBehaviour>& c);

    void Start() override { restY = rectTransform().AnchoredPosition().y; }
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    float DragStart = 0.1f;         ///< The share of the screen's width in which the swipe may begin.
    Ref<RectTransform> backRt;      ///< The view behind. Without one there is no gesture.
    Callback<void()> ViewDisappear; ///< When the view has slid out.
    int resolutionWidth = 750;

private:
    Tween& SlideTo(float x);
    void StopSlide();
    void MoveBackView();

    bool isHand = false;
    float restY = 0;
    std::shared_ptr<Tween> slide;
};

} // namespace vorpel
