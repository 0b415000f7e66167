#pragma once

namespace vorpel {

enum class Axis { Horizontal, Vertical };

/// The component of a vector that runs along the axis.
constexpr int IndexOf(Axis axis) {
    return axis == Axis::Vertical ? 1 : 0;
}

} // namespace vorpel
