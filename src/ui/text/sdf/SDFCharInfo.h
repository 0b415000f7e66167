#pragma once

#include "engine/base/Rect.h"
#include "engine/object/Object.h"

namespace vorpel {

/// A glyph of a distance-field font, in font units.
struct SDFCharInfo {
    static void Describe(Class<SDFCharInfo>& c);

    int id = 0; ///< Its UTF-16 unit.
    Rect uv;
    Rect vert; ///< From the pen and the top of the line, with y upwards.
    float advance = 0;

    bool HasPicture() const { return uv.x >= 0 && uv.y >= 0; }
};

} // namespace vorpel
