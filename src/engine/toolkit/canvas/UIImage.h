#pragma once

#include "engine/render/Sprite.h"
#include "engine/toolkit/canvas/Graphic.h"
#include "engine/toolkit/canvas/Layout.h"

namespace vorpel {

enum class ImageType {
    Simple,
    Sliced,     ///< The sprite's border is not stretched.
    Filled = 3, ///< Only `fillAmount` of it shows.
};

enum class FillMethod {
    Horizontal,    ///< From the left; from the right with origin 1.
    Vertical,      ///< From the bottom; from the top with origin 1.
    Radial360 = 4, ///< About the centre. The origins 0 to 3 are bottom, right, top and left.
};

/// Shows a sprite, or without one a plain rectangle. Scripts and templates call it `Image`.
class UIImage : public Graphic, public ILayoutElement {
public:
    static void Describe(Class<UIImage, Graphic>& c);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { ChangeSprite(sprite, std::move(value)); }

    /// The sprite that shows: the override, if there is one.
    const Ref<Sprite>& ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetOverrideSprite(Ref<Sprite> value) { ChangeSprite(overrideSprite, std::move(value)); }

    ImageType GetImageType() const { return type; }
    void SetImageType(ImageType value) { ChangeMesh(type, value); }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { ChangeMesh(fillAmount, Clamp01(value)); }

    Ref<Texture> MainTexture() override;
    void SetNativeSize() override;
    LayoutWish Measure(Axis axis) override;

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;

    /// The part of the rectangle that the active sprite's texels cover, which its padding does not.
    Rect DrawingRect(bool keepAspect) const;

    /// The texture coordinates of that part.
    Rect TextureRect() const;

private:
    void ChangeSprite(Ref<Sprite>& setting, Ref<Sprite> value);
    float UnitsPerTexel() const;
    void AddSlices(VertexBuffer& vh) const;
    void AddBar(VertexBuffer& vh) const;
    void AddSector(VertexBuffer& vh) const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;
};

} // namespace vorpel
