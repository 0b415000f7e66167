#pragma once

#include "engine/render/Renderer.h"
#include "ui/graphics/TGUIController.h"

namespace vorpel {

/// Lets a pixel mask above clip the renderer on its object, which then draws its texture with the UI's shader.
class TRendererMaskItem : public Behaviour {
public:
    static void Describe(Class<TRendererMaskItem, Behaviour>& c);

    /// Puts the selected material on the renderer.
    void SetMaterialDirty();

    void Awake() override;
    void OnEnable() override { ctrl.OnEnable(); }
    void OnDisable() override { ctrl.OnDisable(); }
    void OnTransformParentChanged() override { ctrl.OnTransformParentChanged(); }
    void OnDestroy() override;

    TGUIController ctrl{*this, [this] { SetMaterialDirty(); }};

private:
    Ref<Renderer> render;
    Ref<Material> authored; ///< What the renderer had as the item woke.
};

/// Gives a `TRendererMaskItem` to every renderer that is on or below its object as it wakes.
class TRendererMaskGroup : public Behaviour {
public:
    static void Describe(Class<TRendererMaskGroup, Behaviour>& c);

    void Awake() override;
};

} // namespace vorpel
