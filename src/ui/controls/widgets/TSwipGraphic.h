#pragma once

#include "engine/toolkit/base/Axis.h"
#include "engine/toolkit/base/EventHandlers.h"
#include "ui/graphics/TEmptyGraphic.h"

namespace vorpel {

/// An invisible area that reports swipes along one axis.
class TSwipGraphic final : public TEmptyGraphic, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static void Describe(Class<TSwipGraphic, TEmptyGraphic>& c);

    static constexpr float usualSensity = 10;

    void OnBeginDrag(PointerEventData& event) override { lastPos = event.position; }
    void OnDrag(PointerEventData&) override {}
    void OnEndDrag(PointerEventData& event) override;

    Axis direction = Axis::Horizontal;
    float sensity = usualSensity;       ///< A swipe is longer than the screen divided by this.
    Callback<void(Vector2)> swipAction; ///< With its direction: 1 or -1 along the axis.

private:
    Vector2 lastPos;
};

} // namespace vorpel
