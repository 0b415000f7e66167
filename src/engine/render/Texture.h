#pragma once

#include "engine/base/Math.h"
#include "engine/object/Class.h"
#include "engine/render/gpu/TextureFormat.h"

namespace vorpel {

class GpuTexture;

/// A picture that materials draw with. Its origin is the bottom left.
class Texture : public Object {
public:
    static void Describe(Class<Texture, Object>& c);

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vector2 Size() const { return size; }

    /// The picture on the GPU, brought up to date.
    GpuTexture& Resident();

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    Texture(int width, int height) { SetSize(width, height); }

    /// Throws for a size that is empty, or beyond the limits of an `Image`.
    void SetSize(int width, int height);

private:
    virtual GpuTexture& Upload() = 0;

    glm::ivec2 size;
};

} // namespace vorpel
