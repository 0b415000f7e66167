#pragma once

#include "engine/base/Color.h"

namespace vorpel {

/// The one vertex format, of models and UI alike.
struct Vertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;

    bool operator==(const Vertex&) const = default;
};

} // namespace vorpel
