/*
 * Declares a graphic whose look rests on two private fields, a texture and the part of it to show;
 * changes go through setters so that what is drawn can follow.
 */
#pragma once

#include "engine/toolkit/canvas/Graphic.h"

namespace vorpel {

/// Shows a texture, or a part of it.
class RawImage : public Graphic {
public:
    static void Describe(Class<RawImage, Graphic>& c);

    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value);

    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { ChangeMesh(uvRect, value); }

    Ref<Texture> MainTexture() override;
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;

private:
    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

} // namespace vorpel
