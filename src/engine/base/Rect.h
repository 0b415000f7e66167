#pragma once

#include "engine/base/Math.h"

namespace vorpel {

/// A rectangle from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() / 2.0f; }

    /// The lower edges are inside, the upper ones outside.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax(); }

    bool operator==(const Rect&) const = default;
};

} // namespace vorpel
