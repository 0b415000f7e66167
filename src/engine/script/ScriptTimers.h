#pragma once

#include <map>

#include "engine/object/Callback.h"

namespace vorpel {

/// The timers of one Lua state, on game time. Scripts know them as `Engine.Timer`.
class ScriptTimers {
public:
    static void Describe(Class<ScriptTimers>& c);

    /// Calls those that are due, the earliest first. One that repeats is called at most once a frame.
    void Advance(float seconds);

private:
    struct Timer {
        double due;
        std::optional<double> period;
        Callback<void(int)> callback;
    };

    int Add(double delay, std::optional<double> period, Callback<void(int)> callback);

    std::map<int, Timer> timers;
    double now = 0;
    int lastId = 0;
};

} // namespace vorpel
