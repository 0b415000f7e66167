#pragma once

#include "engine/toolkit/canvas/Graphic.h"
#include "engine/world/World.h"
#include "ui/graphics/TEffectUtils.h"
#include "ui/graphics/TGUIController.h"

namespace vorpel {

/// Makes a graphic of the toolkit one of the framework's: a controller picks its material, and follows its life.
template <std::derived_from<Graphic> Base>
class ControlledGraphic : public Base {
public:
    /// The material that was set, else the controller's, else the default one.
    Ref<Material> GetMaterial() override {
        if (this->CustomMaterial()) return this->CustomMaterial();
        return SelectedMaterial();
    }

    void OnEnable() override {
        Base::OnEnable();
        ctrl.OnEnable();
    }

    void OnDisable() override {
        Base::OnDisable();
        ctrl.OnDisable();
    }

    void OnTransformParentChanged() override {
        Base::OnTransformParentChanged();
        ctrl.OnTransformParentChanged();
    }

    void GiveBack() override {
        Base::GiveBack();
        ctrl.RemoveMaterail();
    }

    TGUIController ctrl{*this, [this] { this->SetMaterialDirty(); }};

protected:
    ControlledGraphic() = default;

    Ref<Material> SelectedMaterial() const {
        return ctrl.specialMaterial ? ctrl.specialMaterial->mat : TEffectUtils::DefaultGraphicMaterial();
    }
};

/// The same for a graphic that shows a picture, whose alpha may be stored apart or cut by a mask of its own.
template <std::derived_from<Graphic> Base>
class ControlledPicture : public ControlledGraphic<Base> {
public:
    const Ref<Texture2D>& AlphaTex() const { return alphaTex; }
    void SetAlphaTex(const Ref<Texture2D>& value) { this->ctrl.ChangeAlphaTex(value, std::exchange(alphaTex, value)); }

    void Awake() override {
        Base::Awake();
        if (World::IsPlaying()) this->ctrl.ChangeSelfMask(selfMask);
        this->ctrl.Awake(alphaTex);
    }

    Ref<Texture2D> selfMask; ///< Its alpha is stretched over the mesh. It counts as it is when the graphic wakes.

protected:
    ControlledPicture() = default;

    template <class T>
    static void DescribePicture(Class<T, Base>& c) {
        c.template Field<&ControlledPicture::alphaTex>("_alphaTex", Authored)
            .Doc(
                "A texture whose red channel is the picture's alpha, for pictures stored without one; unset, the "
                "texture's own.");
        c.template Field<&ControlledPicture::selfMask>("selfMask", Authored)
            .Doc("A texture whose alpha is stretched over the whole mesh and cuts it, as the graphic wakes.");
        c.template Property<&ControlledPicture::AlphaTex, &ControlledPicture::SetAlphaTex>("alphaTex")
            .Doc("The texture whose red channel gives the picture's alpha; nil uses the picture's own alpha.");
        c.template Method<&T::ChangeGray>("ChangeGray")
            .Doc("gray",
                 "Greys it by its material: 1 grey, 2 a flatter grey, 0 or any other its colours, -1 no material of "
                 "its own.");
    }

    void OnPopulateMesh(VertexBuffer& vh) override {
        Base::OnPopulateMesh(vh);
        if (selfMask) TEffectUtils::ApplyPicMask(this->gameObject(), vh);
    }

    Ref<Texture2D> alphaTex;
};

} // namespace vorpel
