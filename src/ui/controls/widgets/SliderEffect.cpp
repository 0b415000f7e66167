#include "ui/controls/widgets/SliderEffect.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace vorpel {

void SliderEffect::Describe(Class<SliderEffect, Behaviour>& c) {
    c.Field<&SliderEffect::offsetX>("offsetX", Authored | Scripted);
    c.Property<&SliderEffect::Ratio, &SliderEffect::SetRatio>("Ratio");
}
VORPEL_REGISTER(SliderEffect);

void SliderEffect::SetRatio(float value) {
    offsetX = value;
    // An effect that is hidden catches up as it is enabled.
    if (!isSetting && gameObject().ActiveInHierarchy()) StartSequence(UpdateOffset());
}

void SliderEffect::OnEnable() {
    isSetting = false;
    SetRatio(offsetX);
}

void SliderEffect::OnDisable() {
    StopAllSequences();
    mat = nullptr;
}

Sequence SliderEffect::UpdateOffset() {
    isSetting = true;
    co_await EndOfFrame{};
    while (!FindMaterial()) co_await EndOfFrame{};
    mat->SetTextureOffset("_MainTex", {1 - offsetX, 0});
    isSetting = false;
}

bool SliderEffect::FindMaterial() {
    if (mat) return true;
    if (auto* particles = gameObject().GetComponentInChildren<ParticleSystemRenderer>()) mat = particles->OwnMaterial();
    return static_cast<bool>(mat);
}

} // namespace vorpel
