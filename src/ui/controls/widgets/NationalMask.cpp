#include "ui/controls/widgets/NationalMask.h"

#include "engine/toolkit/graphics/RawImage.h"
#include "engine/world/Required.h"

namespace vorpel {

void NationalMask::Describe(Class<NationalMask, UIBehaviour>& c) {
    c.Field<&NationalMask::Target>("Target", Authored | Scripted);
    c.Field<&NationalMask::stencilRef>("Ref", Authored | Scripted);
    c.Field<&NationalMask::ratio>("ratio", Authored);
    c.Property<&NationalMask::Ratio, &NationalMask::SetRatio>("Ratio");
}
VORPEL_REGISTER(NationalMask);

void NationalMask::SetRatio(float value) {
    ratio = value;
    if (HasWoken()) UpdateHeight();
}

void NationalMask::Awake() {
    constexpr Vector2 bottomCentre{0.5f, 0};
    rectTransform().SetAnchorMin(bottomCentre);
    rectTransform().SetAnchorMax(bottomCentre);
    rectTransform().SetPivot(bottomCentre);

    RawImage& image = Required(*this, gameObject().GetComponent<RawImage>(), "raw image");
    mat = Material::OfShader("Unlit/ClipNationalMask");
    mat->SetFloat("_Ref", stencilRef);
    image.raycastTarget = false;
    image.SetMaterial(mat);
    UpdateHeight();
}

void NationalMask::OnDestroy() {
    Destroy(mat);
}

void NationalMask::UpdateHeight() {
    if (Target) rectTransform().SetSize({rectTransform().GetRect().width, Target->GetRect().height * ratio});
}

} // namespace vorpel
