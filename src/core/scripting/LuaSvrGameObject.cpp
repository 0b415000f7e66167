#include "core/scripting/LuaSvrGameObject.h"

namespace vorpel {
namespace {

// In seconds of real time.
constexpr float delayAfterRequest = 3;
constexpr float timeBetweenCycles = 20;

constexpr int collectorStepSize = 128;

Static<bool> isMarkGC;
Static<float> prevTime;     ///< Of the open request.
Static<float> prevAutoTime; ///< Of the last cycle's end.

void RestartClocks(float now) {
    prevTime = now;
    prevAutoTime = now;
}

} // namespace

void LuaSvrGameObject::Describe(Class<LuaSvrGameObject, Behaviour>& c) {
    c.Name("Vorpel.LuaSvrGameObject");
    c.Doc(
        "The script host's place in the frame: it ticks the host, and runs a full collector cycle in steps every 20 "
        "seconds of real time.");
    c.Method<&LuaSvrGameObject::MarkGC>("MarkGC").Doc(
        "Asks for a collector cycle 3 seconds of real time from now, spread over frames; an open request keeps its "
        "time.");
    c.Method("init", [](LuaSvrGameObject&) {}).Doc("Does nothing; the host sets itself up when it wakes.");
    c.Field<&LuaSvrGameObject::state>("state").Doc("The script state whose collector it paces; nil paces none.");
    c.Field<&LuaSvrGameObject::onUpdate>("onUpdate", Writable)
        .Doc("Called without arguments in each of its updates, before the collector's step.");
}
VORPEL_REGISTER(LuaSvrGameObject);

void LuaSvrGameObject::MarkGC() {
    if (!std::exchange(*isMarkGC, true)) prevTime = Time::Real();
}

void LuaSvrGameObject::Awake() {
    RestartClocks(Time::Real());
}

void LuaSvrGameObject::Update() {
    onUpdate();
    const float now = Time::Real();
    const bool isDue = (*isMarkGC && now - *prevTime > delayAfterRequest) || now - *prevAutoTime >= timeBetweenCycles;
    // A finaliser that runs in the step may assign `state`.
    const std::shared_ptr<LuaState> paced = state;
    if (!isDue || !paced || !paced->IsOpen() || !paced->StepCollector(collectorStepSize)) return;
    paced->RestartCollector();
    isMarkGC = false;
    RestartClocks(now);
}

} // namespace vorpel
