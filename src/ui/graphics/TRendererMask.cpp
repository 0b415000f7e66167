#include "ui/graphics/TRendererMask.h"

#include "ui/graphics/TEffectUtils.h"

namespace vorpel {

void TRendererMaskItem::Describe(Class<TRendererMaskItem, Behaviour>& c) {
    c.Doc(
        "Lets a pixel mask above clip the renderer on its object, which draws with the UI's shader until the item "
        "goes.");
}
VORPEL_REGISTER(TRendererMaskItem);

void TRendererMaskItem::SetMaterialDirty() {
    if (!render) return;
    // Without a selection the renderer would be left with the material that was just given back.
    render->SetSharedMaterial(ctrl.specialMaterial ? ctrl.specialMaterial->mat
                                                   : TEffectUtils::DefaultGraphicMaterial());
}

void TRendererMaskItem::Awake() {
    render = gameObject().GetComponent<Renderer>();
    if (render) authored = render->SharedMaterial();
    if (authored) ctrl.mainTex = authored->MainTexture();
}

// The material that it selected goes with it, so the renderer draws as it was made to again.
void TRendererMaskItem::OnDestroy() {
    const bool hadMaterial = ctrl.specialMaterial != nullptr;
    ctrl.RemoveMaterail();
    if (!hadMaterial || !render || gameObject().IsDying()) return;
    render->SetSharedMaterial(authored ? authored : TEffectUtils::DefaultGraphicMaterial());
}

void TRendererMaskGroup::Describe(Class<TRendererMaskGroup, Behaviour>& c) {
    c.Doc("Gives a `TRendererMaskItem` to every renderer on or below its object, inactive ones too, as it wakes.");
}
VORPEL_REGISTER(TRendererMaskGroup);

void TRendererMaskGroup::Awake() {
    for (const Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(true)) {
        renderer->gameObject().GetOrAddComponent<TRendererMaskItem>();
    }
}

} // namespace vorpel
