#pragma once

#include "ui/graphics/ControlledGraphic.h"

namespace vorpel {

/// A base for graphics that make their own mesh. It carries a texture and a material, and draws nothing itself.
class TGraphic : public ControlledPicture<Graphic> {
public:
    static void Describe(Class<TGraphic, Graphic>& c);

    void ChangeGray(int gray) { ctrl.ChangeGray(gray); }

    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value);

    /// A material that was set plays no part.
    Ref<Material> GetMaterial() override { return SelectedMaterial(); }
    Ref<Texture> MainTexture() override;

protected:
    void OnPopulateMesh(VertexBuffer&) override {}

private:
    Ref<Texture> texture;
};

} // namespace vorpel
