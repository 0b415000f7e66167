/*
 * Defines the flashes, the rim light pulse and the dissolve as variations of one timed ramp. Each
 * hands `MaterialRamp` a style, which names the shader property and the value at rest, and a
 * default duration. Its public method calls `Begin`, and the base then asks `ValueAt` for the
 * value to write at each step.
 */
#include "scene/battle/MaterialEffects.h"

#include "engine/world/Required.h"

namespace vorpel {

void HitFlash::Describe(Class<HitFlash, MaterialRamp>& c) {
    c.Field<&HitFlash::flashIntensity>("flashIntensity", Authored | Scripted)
        .Doc(
            "What the curve's value is multiplied by; 1 for `FlashB2M`, and 0, which shows no flash, for `FlashNormal` "
            "unless set.");
    c.Field<&HitFlash::flashCurve>("flashCurve", Authored | Scripted)
        .Doc("The flash's strength over the share of `useTime` passed, from 0 to 1; a flash without it is an error.");
    c.Method<&HitFlash::Flash>("Flash").Doc(
        "Starts a flash of `useTime` seconds (0.2 unless set), unless one is running; the value goes back to 0 at its "
        "end.");
}

void FlashB2M::Describe(Class<FlashB2M, HitFlash>& c) {
    c.Doc(
        "The hit flash of a unit with baked animation, written to its renderer so that it goes on sharing its "
        "material.");
}
VORPEL_REGISTER(FlashB2M);

void FlashNormal::Describe(Class<FlashNormal, HitFlash>& c) {
    c.Doc("The hit flash of a unit with an ordinary material, written to a material of the renderer's own.");
}
VORPEL_REGISTER(FlashNormal);

// The style leaves the rest value at its default, so the property is 0 when the component is
// enabled and again after each flash. `usesPropertyBlock` decides whether the renderer or its own
// material receives the value.
HitFlash::HitFlash(bool usesPropertyBlock, float intensity)
    : MaterialRamp({.operation = "Flash", .property = "_FlashIntensity", .usesPropertyBlock = usesPropertyBlock}, 0.2f),
      flashIntensity(intensity) {}

// The curve is asked for here, while the ramp runs, and not in `Flash`. A curve value of 0.5 with
// an intensity of 2 writes 1.
float HitFlash::ValueAt(float fraction) const {
    return Required(*this, flashCurve, "flashCurve").Evaluate(fraction) * flashIntensity;
}

void FresnelAnim::Describe(Class<FresnelAnim, MaterialRamp>& c) {
    c.Doc("A pulse of rim light on a unit, along a curve.");
    c.Field<&FresnelAnim::animCurve>("animCurve", Authored | Scripted)
        .Doc(
            "The rim light's threshold over the share of `useTime` passed, from 0 to 1; a pulse without it is an "
            "error.");
    c.Method<&FresnelAnim::Fresnel>("Fresnel").Doc("color",
                                                   "Starts a pulse of rim light in `color` for `useTime` seconds (1 "
                                                   "unless set), unless one is running; it then goes back to 0.");
}
VORPEL_REGISTER(FresnelAnim);

FresnelAnim::FresnelAnim() : MaterialRamp({.operation = "Fresnel", .property = "_FresnelThreshold"}, 1) {}

// The colour is captured by value, so it does not depend on the caller's object. It is written
// only if a pulse really starts: a call during a running pulse leaves that pulse's colour
// unchanged.
void FresnelAnim::Fresnel(const Color& color) {
    Begin([color](PropertyBlock& values) { values.SetColor("_FresnelColor", color); });
}

float FresnelAnim::ValueAt(float fraction) const {
    return Required(*this, animCurve, "animCurve").Evaluate(fraction);
}

void DissolveAnim::Describe(Class<DissolveAnim, MaterialRamp>& c) {
    c.Doc("Eats a unit's surface away over `useTime`; a last sliver stays, until scripts hide the unit.");
    c.Method<&DissolveAnim::Dissolve>("Dissolve")
        .Doc(
            "Starts eating the surface away over `useTime` seconds (1 unless set), unless it is running; enabling "
            "again makes the unit whole.");
}
VORPEL_REGISTER(DissolveAnim);

// Here 1 means whole, and `ValueAt` falls from there towards 0. The ramp ends before the share
// reaches 1: with frames of 0.25 seconds and a `useTime` of 1 it writes 1, 0.75, 0.5 and 0.25.
// `endsAtRest` is false because going back to 1 would make the unit whole again.
DissolveAnim::DissolveAnim()
    : MaterialRamp({.operation = "Dissolve", .property = "_DissolveThreshold", .restValue = 1, .endsAtRest = false},
                   1) {}

} // namespace vorpel
