/*
 * Sizes a raw image to a share of another rectangle's height and gives it a stencil material of
 * its own. `Awake` fixes the anchors, builds the material and sets the first height; after that
 * `SetRatio` is what sets the height again. A later change of the target's height therefore shows
 * at the next `SetRatio`.
 */
#include "ui/controls/widgets/NationalMask.h"

#include "engine/toolkit/graphics/RawImage.h"
#include "engine/world/Required.h"

namespace vorpel {

void NationalMask::Describe(Class<NationalMask, UIBehaviour>& c) {
    c.Doc(
        "Makes the raw image on its object a stencil mask that rises from the bottom centre, as far as a share of a "
        "target's height.");
    c.Field<&NationalMask::Target>("Target", Authored | Scripted)
        .Doc("The rectangle whose height the mask's height is a share of.");
    c.Field<&NationalMask::stencilRef>("Ref", Authored | Scripted)
        .Doc(
            "The value that the mask writes to the stencil buffer, 100 by default; it counts as it is when the mask "
            "wakes.");
    c.Field<&NationalMask::ratio>("ratio", Authored)
        .Doc("The share of `Target`'s height that the mask covers, 1 by default.");
    c.Property<&NationalMask::Ratio, &NationalMask::SetRatio>("Ratio").Doc(
        "The share of `Target`'s height that the mask covers; setting it resizes the mask at once if it has woken.");
}
VORPEL_REGISTER(NationalMask);

void NationalMask::SetRatio(float value) {
    ratio = value;
    // Before waking, the ratio is just stored, and `Awake` applies it.
    if (HasWoken()) UpdateHeight();
}

void NationalMask::Awake() {
    // Both anchors on one point keep the parent's size out of the mask's, and the pivot at the
    // bottom makes added height go upwards.
    constexpr Vector2 bottomCentre{0.5f, 0};
    rectTransform().SetAnchorMin(bottomCentre);
    rectTransform().SetAnchorMax(bottomCentre);
    rectTransform().SetPivot(bottomCentre);

    RawImage& image = Required(*this, gameObject().GetComponent<RawImage>(), "raw image");
    mat = Material::OfShader("Unlit/ClipNationalMask");
    mat->SetFloat("_Ref", stencilRef);
    // Presses go through the mask to what lies behind it.
    image.raycastTarget = false;
    image.SetMaterial(mat);
    UpdateHeight();
}

void NationalMask::OnDestroy() {
    // The mask made this material for itself, so it must also destroy it.
    Destroy(mat);
}

void NationalMask::UpdateHeight() {
    // The width stays as it is. A target 400 high with a ratio of 0.25 gives a height of 100;
    // without a target the size is left alone.
    if (Target) rectTransform().SetSize({rectTransform().GetRect().width, Target->GetRect().height * ratio});
}

} // namespace vorpel
