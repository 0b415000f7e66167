#pragma once

#include <chrono>

namespace vorpel {

/// The device that the world takes its time from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Waits until the next frame is due, and gives the seconds that the last one counts for.
    virtual double BeginFrame() = 0;

    /// Real seconds since the clock was made.
    virtual double Now() const = 0;

    /// True when its time has nothing to do with that of the wall clock.
    virtual bool IsStepped() const { return false; }
};

/// Real time, with frames paced to 60 Hz.
class PacedClock final : public Clock {
public:
    double BeginFrame() override;
    double Now() const override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double lastFrame = 0;
    double nextFrame = 0;
};

/// Every frame counts exactly `step` seconds, and none is paced.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(double step) : step(step) {}

    double BeginFrame() override {
        now += step;
        return step;
    }

    double Now() const override { return now; }
    bool IsStepped() const override { return true; }

    double step;

private:
    double now = 0;
};

} // namespace vorpel
