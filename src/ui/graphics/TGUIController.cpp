/*
 * Selects the material of one graphic or renderer and keeps its registration with the pixel mask
 * in step. A change of grey, alpha texture, SDF or mask runs through `Change`, which gives the old
 * selection back, stores the input and selects again. The owner's wake, enable, disable and parent
 * steps decide when the mask is looked up, and `isNeedCheckOnEnable` puts that off until the owner
 * is enabled.
 */
#include "ui/graphics/TGUIController.h"

#include "engine/world/World.h"
#include "ui/graphics/TEffectUtils.h"
#include "ui/graphics/TPixelMask.h"

namespace vorpel {

TGUIController::TGUIController(Behaviour& obj, std::function<void()> updateMatEvent)
    : obj(obj), updateMatEvent(std::move(updateMatEvent)) {}

void TGUIController::AddMaterial() {
    isReleased = false;
    specialMaterial =
        customMaterial
            ? std::make_shared<GUIMaterialData>(GUIMaterialData{std::to_string(customMaterial->Id()), customMaterial})
            : TEffectUtils::GetGraphicMaterial(obj.gameObject(), alphaTex, mask, gray, mainTex, isSDF, selfMaskTex);
    // Compares with what the owner last heard of, not with the null that `RemoveMaterail` leaves,
    // so a release that ends in the same selection stays silent.
    if (std::exchange(announced, specialMaterial) != specialMaterial) updateMatEvent();
    if (mask) mask->HandleMat(specialMaterial.get());
}

void TGUIController::RemoveMaterail() {
    // Both calls need the old selection, so it is cleared after them.
    TEffectUtils::ClearMaterial(obj.gameObject(), specialMaterial.get());
    if (mask) mask->RemoveMat(specialMaterial.get());
    specialMaterial = nullptr;
    isReleased = true;
}

template <class T>
void TGUIController::Change(T& input, const T& value) {
    // The release comes first because it must reach the old mask, which `input` may be.
    RemoveMaterail();
    input = value;
    AddMaterial();
}

void TGUIController::ChangeGray(int level) {
    if (level != gray) Change(gray, level);
}

void TGUIController::SetSDF(bool v) {
    if (v != isSDF) Change(isSDF, v);
}

void TGUIController::ChangeAlphaTex(const Ref<Texture2D>& value, const Ref<Texture2D>& oldValue) {
    // Two nulls also pass, so `Awake` makes its first selection even without an alpha texture.
    if (value != oldValue || !oldValue) Change(alphaTex, value);
}

void TGUIController::UpdateParent() {
    if (!obj.transform().Parent()) return;
    const Ref<TPixelMask> nearest = TEffectUtils::GetComonentInParent<TPixelMask>(obj.gameObject());
    // A mask that has been destroyed is still told apart, since its material still clips.
    if (nearest != mask) Change(mask, nearest);
}

void TGUIController::Awake(const Ref<Texture2D>& alphaTexture) {
    ChangeAlphaTex(alphaTexture, nullptr);
    isNeedCheckOnEnable = true;
}

void TGUIController::OnEnable() {
    if (std::exchange(isNeedCheckOnEnable, false)) UpdateParent();
    if (isReleased) AddMaterial();
}

void TGUIController::OnDisable() {
    // In play a disabled owner keeps its material and mask, so enabling it again selects nothing
    // new.
    if (World::IsPlaying()) return;
    RemoveMaterail();
    mask = nullptr;
    isNeedCheckOnEnable = true;
}

void TGUIController::OnTransformParentChanged() {
    if (obj.IsActiveAndEnabled()) {
        UpdateParent();
    } else {
        isNeedCheckOnEnable = true;
    }
}

} // namespace vorpel
