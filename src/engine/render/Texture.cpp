/*
 * Holds what textures have in common: a checked size and the sampling settings, which scripts see
 * along with the two enums. `Resident` is the way to the GPU copy: it lets the derived class
 * upload its pixels and then applies the sampling.
 */
#include "engine/render/Texture.h"

#include "engine/io/Image.h"
#include "engine/render/gpu/Gpu.h"

namespace vorpel {

static void Describe(Class<FilterMode>& c) {
    c.Doc("How a texture is sampled between its pixels when it is drawn larger or smaller than it is.");
    c.Constant("Point", FilterMode::Point).Doc("Takes the nearest pixel, so that enlarged pixels stay sharp squares.");
    c.Constant("Bilinear", FilterMode::Bilinear).Doc("Blends the four nearest pixels, the first value of a texture.");
    c.Constant("Trilinear", FilterMode::Trilinear)
        .Doc(
            "Blends between smaller copies of the picture as well, which are made for it, for textures seen from "
            "afar.");
}
VORPEL_REGISTER_ENGINE(FilterMode);

static void Describe(Class<WrapMode>& c) {
    // Scripts know this enum by another name than the C++ code does.
    c.Name("TextureWrapMode");
    c.Doc("What a texture shows for texture coordinates outside 0 to 1.");
    c.Constant("Repeat", WrapMode::Repeat).Doc("Tiles the picture, over and over.");
    c.Constant("Clamp", WrapMode::Clamp).Doc("Stretches the edge pixels outwards, the first value of a texture.");
}
VORPEL_REGISTER_ENGINE(WrapMode);

void Texture::Describe(Class<Texture, Object>& c) {
    c.Doc("A picture that materials draw with; its origin is the bottom left.");
    c.Property<&Texture::Width>("width").Doc("Its width in pixels, 1 or more.");
    c.Property<&Texture::Height>("height").Doc("Its height in pixels, 1 or more.");
    c.Field<&Texture::filterMode>("filterMode", Authored | Scripted)
        .Doc("How it is sampled between pixels, a `FilterMode`; `Bilinear` at first. It applies at its next draw.");
    c.Field<&Texture::wrapMode>("wrapMode", Authored | Scripted)
        .Doc("What it shows outside texture coordinates 0 to 1, a `TextureWrapMode`; `Clamp` at first.");
}
VORPEL_REGISTER_ENGINE(Texture);

void Texture::SetSize(int width, int height) {
    // Both sides are known to be 1 or more before the product is formed, and the cast makes it a
    // `size_t` product, not an `int` one. A long, thin texture can pass the limit on pixels and
    // still fail the one on sides.
    const bool fits = std::min(width, height) >= 1 && std::max(width, height) <= Image::maxSide &&
                      static_cast<size_t>(width) * height <= Image::maxPixels;
    if (!fits) throw Error("A texture cannot be {} by {} pixels", width, height);
    // Reached after the check, so a refused size leaves the old one in place.
    size = {width, height};
}

GpuTexture& Texture::Resident() {
    GpuTexture& texture = Upload();
    // Set at every call because `filterMode` and `wrapMode` are plain fields, and nothing reports
    // when they change.
    texture.SetSampling(filterMode, wrapMode);
    return texture;
}

} // namespace vorpel
