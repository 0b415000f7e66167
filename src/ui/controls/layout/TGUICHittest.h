#pragma once

#include "ui/graphics/TEmptyGraphic.h"

namespace vorpel {

/// An invisible area that pointers hit only strictly inside a convex quadrilateral, of either winding.
class TGUICHittest final : public TEmptyGraphic {
public:
    static void Describe(Class<TGUICHittest, TEmptyGraphic>& description);

    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) override;

    Vector2 a{-100, -100};
    Vector2 b{100, -100};
    Vector2 c{100, 100};
    Vector2 d{-100, 100};
};

} // namespace vorpel
