#pragma once

#include "engine/io/Image.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace vorpel {

/// Drawing and reading pictures outside the cameras' work.
class Graphics {
public:
    static void Describe(Class<Graphics>& c);

    static Gpu& Device();

    /// Stretches `source`, as "_MainTex", over the whole of `destination`, or of the screen when that is none.
    /// Without a material it is copied.
    static void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                     const Ref<Material>& material = {}, int pass = 0);

    /// The same into a part of the destination.
    static void Blit(Texture& source, RenderTexture* destination, const PixelRect& area, Material* material = nullptr,
                     int pass = 0);

    /// The pixels of `area`, which must lie inside the texture, or inside the screen when that is none.
    static Image Read(const Ref<RenderTexture>& from, const PixelRect& area);

    /// The frame that was drawn last, until the display has presented it.
    static Image CaptureScreen();
};

} // namespace vorpel
