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
    c.Method<&LuaSvrGameObject::MarkGC>("MarkGC");
    c.Method("init", [](LuaSvrGameObject&) {});
    c.Field<&LuaSvrGameObject::state>("state");
    c.Field<&LuaSvrGameObject::onUpdate>("onUpdate", Writable);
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
