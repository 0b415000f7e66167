#pragma once

#include "engine/device/Screen.h"

namespace vorpel {

/// The screen's height in widths.
inline float ScreenRatio() {
    return DivideOr(Screen::Size().y, Screen::Size().x, 1);
}

/// A value that depends on the screen's shape. Each end is the width and height of an aspect, and the value for it.
inline float ByScreenRatio(const Vector3& min, const Vector3& max) {
    const float lowest = DivideOr(min.y, min.x, 0);
    const float highest = DivideOr(max.y, max.x, lowest);
    return Lerp(min.z, max.z, InverseLerp(lowest, highest, Clamp(ScreenRatio(), lowest, highest)));
}

} // namespace vorpel
