#include "engine/render/Texture.h"

#include "engine/io/Image.h"
#include "engine/render/gpu/Gpu.h"

namespace vorpel {

static void Describe(Class<FilterMode>& c) {
    c.Constant("Point", FilterMode::Point);
    c.Constant("Bilinear", FilterMode::Bilinear);
    c.Constant("Trilinear", FilterMode::Trilinear);
}
VORPEL_REGISTER_ENGINE(FilterMode);

static void Describe(Class<WrapMode>& c) {
    c.Name("TextureWrapMode");
    c.Constant("Repeat", WrapMode::Repeat);
    c.Constant("Clamp", WrapMode::Clamp);
}
VORPEL_REGISTER_ENGINE(WrapMode);

void Texture::Describe(Class<Texture, Object>& c) {
    c.Property<&Texture::Width>("width");
    c.Property<&Texture::Height>("height");
    c.Field<&Texture::filterMode>("filterMode", Authored | Scripted);
    c.Field<&Texture::wrapMode>("wrapMode", Authored | Scripted);
}
VORPEL_REGISTER_ENGINE(Texture);

void Texture::SetSize(int width, int height) {
    const bool fits = std::min(width, height) >= 1 && std::max(width, height) <= Image::maxSide &&
                      static_cast<size_t>(width) * height <= Image::maxPixels;
    if (!fits) throw Error("A texture cannot be {} by {} pixels", width, height);
    size = {width, height};
}

GpuTexture& Texture::Resident() {
    GpuTexture& texture = Upload();
    texture.SetSampling(filterMode, wrapMode);
    return texture;
}

} // namespace vorpel
