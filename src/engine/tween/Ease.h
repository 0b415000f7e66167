#pragma once

namespace vorpel {

/// How a tween spreads its way over its time. `In` starts slowly, `Out` ends slowly, and `Back` overshoots.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack };

/// The share of the way that is done at `t`, which runs from 0 to 1.
float Eased(Ease ease, float t);

} // namespace vorpel
