#pragma once

#include "engine/base/Math.h"
#include "engine/object/Object.h"

namespace vorpel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, as of this frame.
struct Touch {
    static void Describe(Class<Touch>& c);

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
    int tapCount = 1; ///< 2 for the second of two quick taps in one place, and so on.
    float pressure = 1;
    float maximumPossiblePressure = 1;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

} // namespace vorpel
