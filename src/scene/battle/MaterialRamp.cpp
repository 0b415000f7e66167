/*
 * Runs a timed sequence that writes one shader value each frame, with one run at a time for each
 * component. `Begin` checks the duration and `isPlaying`, then `Run` settles where the values go
 * and steps until the time is up or that holder is gone. Subclasses supply the value through
 * `ValueAt`.
 */
#include "scene/battle/MaterialRamp.h"

#include "engine/base/ScopeExit.h"
#include "engine/world/Required.h"

namespace vorpel {

void MaterialRamp::Describe(Class<MaterialRamp, Behaviour>& c) {
    c.Field<&MaterialRamp::useTime>("useTime", Authored | Scripted)
        .Doc(
            "Seconds that a flash, pulse or dissolve takes, a step a frame; at 0 or less none starts, and an error is "
            "logged.");
    c.Field<&MaterialRamp::meshRenderer>("meshRenderer", Authored | Scripted)
        .Doc(
            "The renderer whose shader value is driven; a script that adds the component must set it before its "
            "`Start`.");
}

// The renderer is only tested here, not required, since a script may still set it before `Start`.
void MaterialRamp::OnEnable() {
    isPlaying = false;
    if (meshRenderer) ValuesOf(Holder()).SetFloat(style.property, style.restValue);
}

// A script that adds the component has until now to give it a renderer.
void MaterialRamp::Start() {
    Required(*this, meshRenderer, "meshRenderer");
}

void MaterialRamp::Begin(std::function<void(PropertyBlock&)> prepare) {
    // This also keeps the division by `useTime` in `Run` valid.
    if (useTime <= 0) return Log::Error("[{}] {} invalid useTime", Type().name, style.operation);
    if (!isPlaying) StartSequence(Run(std::move(prepare)));
}

Sequence MaterialRamp::Run(std::function<void(PropertyBlock&)> prepare) {
    // Settled once for the whole run, so replacing `meshRenderer` midway does not redirect it.
    const Ref<Object> holder = Holder();
    if (prepare) prepare(ValuesOf(holder));

    isPlaying = true;
    // Clears the flag however the sequence ends, even if it is destroyed while waiting. The
    // component may be gone by then, hence the check.
    const ScopeExit end([self = Ref(this)] {
        if (self) self->isPlaying = false;
    });
    for (float passed = 0; passed < useTime && holder;) {
        // Only this one value is written: the unit may have changed clip since the ramp began.
        ValuesOf(holder).SetFloat(style.property, ValueAt(passed / useTime));
        passed += Time::Delta();
        co_await EndOfFrame{};
    }
    if (style.endsAtRest && holder) ValuesOf(holder).SetFloat(style.property, style.restValue);
}

Ref<Object> MaterialRamp::Holder() {
    Renderer& renderer = Required(*this, meshRenderer, "meshRenderer");
    return style.usesPropertyBlock ? Ref<Object>(&renderer) : renderer.OwnMaterial();
}

PropertyBlock& MaterialRamp::ValuesOf(const Ref<Object>& holder) {
    auto* renderer = holder.As<Renderer>();
    return renderer ? renderer->properties : *holder.As<Material>();
}

} // namespace vorpel
