#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace vorpel {

/// The lines, in world space, that components draw into the authoring tool's scene view.
class Gizmos {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    void DrawLine(const Vector3& from, const Vector3& to) { lines.push_back({from, to, color}); }

    Color color = Color::white;
    std::vector<Line> lines;
};

} // namespace vorpel
