#pragma once

#include "engine/base/Math.h"

namespace vorpel {

/// A box in world space, turned any way.
struct Box {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;

    static constexpr int cornerCount = 8;

    /// The bits of `index`, lowest first, choose the far side along x, y and z.
    Vector3 Corner(int index) const {
        const Vector3 sides(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
        return center + rotation * (halfSize * sides);
    }

    bool operator==(const Box&) const = default;
};

} // namespace vorpel
