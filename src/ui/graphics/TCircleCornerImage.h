#pragma once

#include "ui/graphics/TImage.h"

namespace vorpel {

/// An image with round corners.
class TCircleCornerImage : public TImage {
public:
    static void Describe(Class<TCircleCornerImage, TImage>& c);

    std::uint32_t smoothDelta = 4; ///< Vertices to a radian of each corner.
    float radius = 20;

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;
};

} // namespace vorpel
