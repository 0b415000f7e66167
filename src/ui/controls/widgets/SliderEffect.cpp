/*
 * Writes a progress ratio into the texture offset of a particle material, at the end of a frame.
 * `SetRatio` stores the ratio and starts `UpdateOffset` unless one is pending, which `isSetting`
 * marks. Disabling drops both the sequence and the material, and enabling starts afresh from the
 * stored ratio.
 */
#include "ui/controls/widgets/SliderEffect.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace vorpel {

void SliderEffect::Describe(Class<SliderEffect, Behaviour>& c) {
    c.Doc(
        "Scrolls the texture of the particles below it along with a progress bar: the texture's offset along u is 1 "
        "minus the bar's ratio.");
    c.Field<&SliderEffect::offsetX>("offsetX", Authored | Scripted)
        .Doc("The ratio from 0 to 1 that the texture shows; the texture's offset along u is 1 minus it.");
    c.Property<&SliderEffect::Ratio, &SliderEffect::SetRatio>("Ratio").Doc(
        "The ratio from 0 to 1; setting it shows at the end of the frame, or as soon after as there are particles. A "
        "hidden effect catches up as it is enabled.");
}
VORPEL_REGISTER(SliderEffect);

void SliderEffect::SetRatio(float value) {
    offsetX = value;
    // An effect that is hidden catches up as it is enabled.
    if (!isSetting && gameObject().ActiveInHierarchy()) StartSequence(UpdateOffset());
}

void SliderEffect::OnEnable() {
    // Disabling may have stopped `UpdateOffset` before it cleared the flag; left set, it would
    // block later updates.
    isSetting = false;
    SetRatio(offsetX);
}

void SliderEffect::OnDisable() {
    StopAllSequences();
    // Dropped so that the next enabling looks for the particles again.
    mat = nullptr;
}

Sequence SliderEffect::UpdateOffset() {
    isSetting = true;
    co_await EndOfFrame{};
    while (!FindMaterial()) co_await EndOfFrame{};
    // The ratio is read after the wait, so setting 0.3 and then 0.7 in one frame gives a single
    // offset of 0.3, from 1 minus 0.7.
    mat->SetTextureOffset("_MainTex", {1 - offsetX, 0});
    isSetting = false;
}

bool SliderEffect::FindMaterial() {
    if (mat) return true;
    if (auto* particles = gameObject().GetComponentInChildren<ParticleSystemRenderer>()) mat = particles->OwnMaterial();
    return static_cast<bool>(mat);
}

} // namespace vorpel
