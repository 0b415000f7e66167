#pragma once

#include "engine/toolkit/canvas/UIImage.h"
#include "ui/graphics/ControlledGraphic.h"

namespace vorpel {

/// A sprite image that shares materials, greys out and is clipped by pixel masks.
class TXImage : public ControlledPicture<UIImage>, public IGrayable {
public:
    static void Describe(Class<TXImage, UIImage>& c);

    void ChangeGray(int gray) override { ctrl.ChangeGray(gray); }

    /// Also takes the sprite's alpha texture. Without a sprite, that stays as it is.
    void SetSprite(const Ref<Sprite>& value);

    void Awake() override;

    // The sprite is one half of a symmetrical picture. A change shows at the next rebuild of the mesh.
    bool flipLR = false;
    bool flipBT = false;

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;
};

} // namespace vorpel
