#pragma once

namespace vorpel {

enum class Blend { Off, Alpha, Premultiplied, Additive };
enum class Cull { Off, Back, Front };
enum class Compare { Always, LessOrEqual, Equal, NotEqual };

/// How a pass's pixels meet those already drawn. A front face is clockwise.
struct RenderState {
    Blend blend = Blend::Off;
    Cull cull = Cull::Back;
    Compare depthTest = Compare::LessOrEqual;
    bool writesDepth = true;
    bool writesColor = true;
    Compare stencilTest = Compare::Always;
    bool writesStencil = false;
    int stencilReference = 0;

    bool operator==(const RenderState&) const = default;
};

} // namespace vorpel
