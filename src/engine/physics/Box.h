#pragma once

#include "engine/base/Math.h"

namespace vorpel {

/// A box in world space, turned any way.
struct Box {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;

    bool operator==(const Box&) const = default;
};

} // namespace vorpel
