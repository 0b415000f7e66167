#include "scene/battle/MaterialEffects.h"

#include "engine/world/Required.h"

namespace vorpel {

void HitFlash::Describe(Class<HitFlash, MaterialRamp>& c) {
    c.Field<&HitFlash::flashIntensity>("flashIntensity", Authored | Scripted);
    c.Field<&HitFlash::flashCurve>("flashCurve", Authored | Scripted);
    c.Method<&HitFlash::Flash>("Flash");
}
VORPEL_REGISTER(FlashB2M);
VORPEL_REGISTER(FlashNormal);

HitFlash::HitFlash(bool usesPropertyBlock, float intensity)
    : MaterialRamp({.operation = "Flash", .property = "_FlashIntensity", .usesPropertyBlock = usesPropertyBlock}, 0.2f),
      flashIntensity(intensity) {}

float HitFlash::ValueAt(float fraction) const {
    return Required(*this, flashCurve, "flashCurve").Evaluate(fraction) * flashIntensity;
}

void FresnelAnim::Describe(Class<FresnelAnim, MaterialRamp>& c) {
    c.Field<&FresnelAnim::animCurve>("animCurve", Authored | Scripted);
    c.Method<&FresnelAnim::Fresnel>("Fresnel");
}
VORPEL_REGISTER(FresnelAnim);

FresnelAnim::FresnelAnim() : MaterialRamp({.operation = "Fresnel", .property = "_FresnelThreshold"}, 1) {}

void FresnelAnim::Fresnel(const Color& color) {
    Begin([color](PropertyBlock& values) { values.SetColor("_FresnelColor", color); });
}

float FresnelAnim::ValueAt(float fraction) const {
    return Required(*this, animCurve, "animCurve").Evaluate(fraction);
}

void DissolveAnim::Describe(Class<DissolveAnim, MaterialRamp>& c) {
    c.Method<&DissolveAnim::Dissolve>("Dissolve");
}
VORPEL_REGISTER(DissolveAnim);

DissolveAnim::DissolveAnim()
    : MaterialRamp({.operation = "Dissolve", .property = "_DissolveThreshold", .restValue = 1, .endsAtRest = false},
                   1) {}

} // namespace vorpel
