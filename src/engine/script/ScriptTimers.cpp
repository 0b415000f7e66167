/*
 * Runs script callbacks on game time. After, Every and Cancel change the map of timers held by the
 * current script state, and Advance moves that state's clock on and calls what has come due, while
 * the callbacks may themselves change the map.
 */
#include "engine/script/ScriptTimers.h"

#include "engine/script/LuaState.h"
#include "engine/world/Sequence.h"

namespace vorpel {
namespace {

ScriptTimers& CurrentTimers() {
    const auto state = LuaState::Current();
    if (!state) throw Error("The script state has been closed");
    return state->Timers();
}

} // namespace

void ScriptTimers::Describe(Class<ScriptTimers>& c) {
    c.Name("Engine.Timer");
    c.Doc("Timers on game time, kept by the script state and gone with it.");
    c.StaticMethod("After", [](float seconds, Callback<void(int)> callback) {
         return CurrentTimers().Add(seconds, std::nullopt, std::move(callback));
     }).Doc("seconds, callback", "Calls `callback(id)` once, `seconds` of game time from now. Gives the timer's id.");
    c.StaticMethod("Every",
                   [](float seconds, Callback<void(int)> callback) {
                       return CurrentTimers().Add(seconds, seconds, std::move(callback));
                   })
        .Doc("seconds, callback",
             "Calls `callback(id)` every `seconds` of game time, at most once a frame, until cancelled. Gives the id.");
    c.StaticMethod("Cancel", [](int id) {
         CurrentTimers().timers.erase(id);
     }).Doc("id", "Stops the timer of that id; an id that has fired its last or never was is ignored.");
}

VORPEL_REGISTER_IN(ScriptTimers, Functions);

void LuaState::OpenTimers() {
    Bind(ClassOf<ScriptTimers>());
}

int ScriptTimers::Add(double delay, std::optional<double> period, Callback<void(int)> callback) {
    timers.emplace(++lastId, Timer{now + delay, period, std::move(callback)});
    return lastId;
}

void ScriptTimers::Advance(float seconds) {
    now += seconds;
    // The due timers are listed before the first call, so one added by a callback waits for the
    // next Advance.
    std::vector<std::pair<double, int>> due;
    for (const auto& [id, timer] : timers) {
        if (HasCome(timer.due, now)) due.emplace_back(timer.due, id);
    }
    std::sort(due.begin(), due.end());

    for (const auto& [time, id] : due) {
        const auto timer = timers.find(id);
        if (timer == timers.end()) continue;
        // A copy, and the map is settled before the call, so that a callback may cancel its own
        // timer while it runs.
        const Callback<void(int)> callback = timer->second.callback;
        if (timer->second.period) {
            // Counted from when it was due, so lateness does not add up: due at 10 with a period
            // of 2, it is next due at 12 if called at 10.5. Called at 15, it is set to 15 and the
            // rounds missed are dropped.
            timer->second.due = std::max(time + *timer->second.period, now);
        } else {
            timers.erase(timer);
        }
        callback(id);
    }
}

} // namespace vorpel
