#pragma once

#include <functional>

#include "engine/render/Texture2D.h"
#include "engine/world/Behaviour.h"
#include "ui/graphics/GUIMaterialData.h"
#include "ui/graphics/IGrayable.h"

namespace vorpel {

class TPixelMask;

/// Decides which material a graphic draws with. Graphics with the same inputs share one, through the cache of
/// `TEffectUtils`; one whose inputs are all neutral has none of its own.
class TGUIController {
public:
    /// `updateMatEvent` tells the owner that the selection has changed.
    TGUIController(Behaviour& obj, std::function<void()> updateMatEvent);

    void AddMaterial();

    /// Tells the owner nothing: the selection that follows does.
    void RemoveMaterail();

    void ChangeGray(int level);
    void SetSDF(bool v);

    /// Selects again unless both are the same texture.
    void ChangeAlphaTex(const Ref<Texture2D>& value, const Ref<Texture2D>& oldValue);

    /// Counts from the next selection on.
    void ChangeSelfMask(Ref<Texture2D> value) { selfMaskTex = std::move(value); }

    /// Looks for the nearest pixel mask above the owner.
    void UpdateParent();

    // The owner calls these from its own steps, and `RemoveMaterail` as it goes.
    void Awake(const Ref<Texture2D>& alphaTexture);
    void OnEnable();
    void OnDisable();
    void OnTransformParentChanged();

    int Gray() const { return gray; }
    const Ref<TPixelMask>& Mask() const { return mask; }

    std::shared_ptr<GUIMaterialData> specialMaterial; ///< What is selected, or null.
    Ref<Material> customMaterial;                     ///< Selected as it is, in place of a shared one.
    Ref<Texture> mainTex;                             ///< Only for renderers: a canvas hands a graphic its texture.

private:
    template <class T>
    void Change(T& input, const T& value);

    Behaviour& obj;
    std::function<void()> updateMatEvent;
    std::shared_ptr<GUIMaterialData> announced; ///< The selection that the owner last heard of.

    Ref<TPixelMask> mask;
    Ref<Texture2D> alphaTex;
    Ref<Texture2D> selfMaskTex;
    int gray = gray_level::none;
    bool isSDF = false;

    bool isNeedCheckOnEnable = true;
    bool isReleased = false;
};

} // namespace vorpel
