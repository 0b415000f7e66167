#pragma once

#include <span>

#include "engine/base/Bytes.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/ChangedRange.h"
#include "engine/render/Texture.h"

namespace vorpel {

class Image;

/// A texture whose pixels are kept in memory, the bottom row first. Changed rows go to the GPU when it is next drawn.
class Texture2D : public Texture {
public:
    static void Describe(Class<Texture2D, Texture>& c);

    /// All zero: transparent, or black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    explicit Texture2D(const Image& image);
    ~Texture2D() override;

    static Ref<Texture2D> White();
    static Ref<Texture2D> Black();

    TextureFormat Format() const { return format; }

    /// A place outside the texture reads as the nearest one inside, and is not written.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);

    /// One colour for every pixel.
    void SetPixels(std::span<const Color32> colors);

    /// The pixels in the texture's format, without padding.
    ByteView Data() const { return pixels; }

    /// Replaces `area`, which must lie inside, by rows in the texture's format.
    void Write(const PixelRect& area, ByteView rows);

    /// Copies `area` of the active render texture, or of the screen, to (x, y).
    void ReadPixels(const Rect& area, int x, int y);

    /// Takes size and pixels from a PNG or JPEG file's bytes; false, and unchanged, when they are neither.
    bool LoadImage(ByteView file);
    /// An RGB24 texture gives a PNG without alpha.
    Bytes EncodeToPNG() const;
    Image ToImage() const;

    Ref<Object> Clone() override;

private:
    GpuTexture& Upload() override;
    void Assign(int width, int height, TextureFormat newFormat, Bytes newPixels);
    size_t Offset(int x, int y) const;

    TextureFormat format;
    Bytes pixels;
    std::unique_ptr<GpuTexture> resident;
    ChangedRange changedRows;
};

} // namespace vorpel
