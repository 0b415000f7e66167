#pragma once

#include "engine/toolkit/canvas/Graphic.h"

namespace vorpel {

/// An invisible area that pointers hit.
class TEmptyGraphic : public Graphic {
public:
    static void Describe(Class<TEmptyGraphic, Graphic>& c);

protected:
    void OnPopulateMesh(VertexBuffer&) override {}
    void UpdateGeometry() override {}
    void UpdateMaterial() override {}
};

} // namespace vorpel
