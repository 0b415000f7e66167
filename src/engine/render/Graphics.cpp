/*
 * Copies and reads pictures straight through the device, apart from any camera. The script method
 * and both forms of `Blit` end in the one that takes an area, which draws a single quad with a
 * `Painter`. `CaptureScreen` is a `Read` of the screen, which a null texture stands for.
 */
#include "engine/render/Graphics.h"

#include <cstring>

#include "engine/render/Painter.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

/// Not the shared primitive, which a script could reshape.
Mesh& BlitQuad() {
    static Static<Ref<Mesh>> quad;
    if (!*quad) {
        quad = Make<Mesh>();
        (*quad)->Set(Geometry::Of(Primitive::Quad));
    }
    return **quad;
}

} // namespace

void Graphics::Describe(Class<Graphics>& c) {
    c.Doc("Drawing pictures outside the cameras' work.");
    c.StaticMethod("Blit", [](Texture& source, RenderTexture* destination, Material* material,
                              int pass) { Blit(source, destination, Painter::AreaOf(destination), material, pass); })
        .Defaults(Value(), 0)
        .Doc("source, destination, material, pass",
             "Stretches `source`, as \"_MainTex\", over all of `destination` (the screen for nil) with the 0-based "
             "`pass` of `material`; it copies for nil.");
}
VORPEL_REGISTER_ENGINE(Graphics);

Gpu& Graphics::Device() {
    return World::Device<Gpu>();
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material,
                    int pass) {
    Blit(*source, destination.Get(), Painter::AreaOf(destination.Get()), material.Get(), pass);
}

void Graphics::Blit(Texture& source, RenderTexture* destination, const PixelRect& area, Material* material, int pass) {
    // The quad reaches from -0.5 to 0.5 and clip space from -1 to 1, so doubling it fills the area
    // exactly.
    const Matrix quadToClip = Compose({}, {}, Vector3(2));
    Mesh& quad = BlitQuad();
    if (!material) material = Material::Shared("Vorpel/Copy").Get();
    Painter(destination, area, quadToClip).Draw({&quad, quad.Part(0), material, &source}, static_cast<size_t>(pass));
}

Image Graphics::Read(const Ref<RenderTexture>& from, const PixelRect& area) {
    const PixelRect whole = Painter::AreaOf(from.Get());
    if (!area.LiesWithin(whole.width, whole.height)) {
        throw Error("The pixels to read lie outside the picture of {} by {}", whole.width, whole.height);
    }
    Image image(area.width, area.height);
    // An empty area passes the check above but needs no trip to the device.
    if (image.Empty()) return image;
    const Bytes pixels = Device().ReadPixels(from ? &from->Target() : nullptr, area);
    // The bytes go in unconverted, so the device must deliver them in the image's own pixel layout
    // and row order.
    std::memcpy(static_cast<void*>(image.Pixels().data()), pixels.data(), pixels.size());
    return image;
}

Image Graphics::CaptureScreen() {
    Image image = Read(nullptr, Painter::AreaOf(nullptr));
    // Drawing may leave other alpha values in the frame; the capture is made fully opaque.
    for (Color32& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

} // namespace vorpel
