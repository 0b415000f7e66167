#pragma once

#include <map>

#include "engine/toolkit/base/EventHandlers.h"
#include "ui/graphics/TRawImage.h"

namespace vorpel {

/// Clips the framework graphics below it to the alpha of its texture, and the hits on them to its rectangle. It draws
/// nothing: their materials register with it, and it writes into them where it is.
class TPixelMask : public TRawImage, public IRaycastFilter {
public:
    static void Describe(Class<TPixelMask, TRawImage>& c);

    struct MaterialData {
        Ref<Material> mat;
        int count = 0;
    };

    /// Counts one use of the material, if there is one. The first gives it the texture and the kind of clipping.
    void HandleMat(const GUIMaterialData* matData);
    void RemoveMat(const GUIMaterialData* matData);

    /// Its rectangle in the world, cut by those of the masks above. Where they do not meet, a side is negative.
    Rect GetRect() const;

    void UpdateRect();

    void LateUpdate() override { UpdateRect(); }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

    std::map<std::string, MaterialData> managedMaterials;
    Vector4 fade;      ///< How far in the top, bottom, left and right edges fade, each from 0 to 1.
    Vector4 fadePower; ///< The exponent of each fade. 0 counts as 1.
    bool showMaskGraphic = true;
    bool use3DMask = false; ///< Clips what lies before or behind the mask as the camera sees it.

protected:
    void OnPopulateMesh(VertexBuffer&) override {}

private:
    const TPixelMask* Outer() const;
    void WriteRect(Material& material) const;
};

} // namespace vorpel
