#pragma once

#include "engine/object/Object.h"

namespace vorpel {

/// The clocks of the game, in seconds. All but `Real` stand still within a frame.
class Time {
public:
    static void Describe(Class<Time>& c);

    static constexpr float fixedDelta = 0.02f;

    /// Game time, which the time scale speeds up, slows down or stops.
    static float Now() { return static_cast<float>(Exact()); }
    static double Exact();
    static float Delta();

    static float Unscaled() { return static_cast<float>(ExactUnscaled()); }
    static double ExactUnscaled();
    static float UnscaledDelta();

    /// Since the application started, read from the clock at this moment.
    static float Real();

    /// 0 before the first frame, 1 within it.
    static int FrameCount();

    static float Scale();

    /// From the next frame on. Throws unless it lies between 0 and 100.
    static void SetScale(float scale);

private:
    friend class World;
    static void Advance(double seconds);
};

} // namespace vorpel
