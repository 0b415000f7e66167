/*
 * Keeps a texture's pixels in memory in its own format and copies them to the GPU on demand.
 * Changes go into `pixels` and mark their rows in `changedRows`; `Upload`, which `Resident` calls,
 * sends those rows and clears the mark. `GetPixel` and `SetPixel` convert between the format and
 * `Color32`, and reading from the screen and PNG output go through them. `Assign` replaces size,
 * format and pixels at once and drops the GPU texture, so that the next upload makes a new one.
 */
#include "engine/render/Texture2D.h"

#include <bit>
#include <cstring>

#include "engine/render/Graphics.h"

namespace vorpel {
namespace {

Static<Ref<Texture2D>> white;
Static<Ref<Texture2D>> black;

Ref<Texture2D> Plain(Ref<Texture2D>& kept, const Color& color) {
    // Made at the first call and kept through the reference, so later calls share the same
    // texture.
    if (!kept) kept = Make<Texture2D>(Image(1, 1, ToColor32(color)));
    return kept;
}

Bytes BytesOf(const Image& image) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(image.Pixels().data());
    return {first, first + image.Pixels().size_bytes()};
}

/// Where a format's channels begin within a `Color32`.
size_t FirstChannel(TextureFormat format) {
    // The single byte of `Alpha8` belongs at the alpha channel; the other formats begin at the
    // first byte.
    return format == TextureFormat::Alpha8 ? offsetof(Color32, a) : 0;
}

} // namespace

static void Describe(Class<TextureFormat>& c) {
    c.Doc("How a `Texture2D` keeps its pixels in memory.");
    c.Constant("RGBA32", TextureFormat::RGBA32).Doc("Four bytes a pixel: red, green, blue and alpha.");
    c.Constant("RGB24", TextureFormat::RGB24).Doc("Three bytes a pixel, without alpha: every pixel reads as opaque.");
    c.Constant("Alpha8", TextureFormat::Alpha8)
        .Doc("One byte a pixel, its alpha: every pixel reads as white of that alpha.");
}
VORPEL_REGISTER_ENGINE(TextureFormat);

void Texture2D::Describe(Class<Texture2D, Texture>& c) {
    c.Doc(
        "A texture whose pixels are kept in memory, the bottom row first; changed rows go to the GPU when it is next "
        "drawn.");
    c.Constructor<int, int, TextureFormat>()
        .Defaults(TextureFormat::RGBA32)
        .Doc("width, height, format",
             "A texture of that size in pixels, all zero: clear, or black without alpha. "
             "An empty or too large size is an error.");
    c.Property<&Texture2D::White>("whiteTexture").Doc("One shared opaque white pixel, not to be changed.");
    c.Property<&Texture2D::Black>("blackTexture").Doc("One shared opaque black pixel, not to be changed.");
    c.Property<&Texture2D::Format>("format").Doc("How it keeps its pixels, a `TextureFormat`.");
    c.Method<&Texture2D::GetPixel>("GetPixel")
        .Doc("x, y",
             "The colour of the pixel at the 0-based (`x`, `y`) from the bottom left; outside, the nearest one's.");
    c.Method<&Texture2D::SetPixel>("SetPixel")
        .Doc("x, y, color",
             "Sets the pixel at the 0-based (`x`, `y`) from the bottom left; a place outside is ignored.");
    c.Method("SetPixels", [](Texture2D& self, const std::vector<Color32>& colors) { self.SetPixels(colors); })
        .Doc(
            "colors",
            "Sets every pixel, row by row from the bottom left; a list of another length than the pixels is an error.");
    c.Method("Apply", [](Texture2D& self) {
         self.Resident();
     }).Doc("Sends the changed rows to the GPU now rather than at the next draw.");
    c.Method<&Texture2D::ReadPixels>("ReadPixels")
        .Defaults(0, 0)
        .Doc("area, x, y",
             "Copies the pixels `area` of `RenderTexture.active`, or of the screen, to (`x`, `y`) here; "
             "what does not fit is an error.");
    c.Method<&Texture2D::LoadImage>("LoadImage")
        .Doc("bytes",
             "Takes size and pixels from the bytes of a PNG or JPEG file, as RGBA32; false, and unchanged, otherwise.");
    c.Method<&Texture2D::EncodeToPNG>("EncodeToPNG")
        .Doc("The pixels as the bytes of a PNG file, without alpha for an RGB24 texture.");
}
VORPEL_REGISTER_ENGINE(Texture2D);

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height), format(format) {
    // An enum can hold a number that none of its constants has, so the range is checked before the
    // format decides the size of the memory.
    if (format < TextureFormat::RGBA32 || format > TextureFormat::Alpha8) {
        throw Error("{} is no texture format", static_cast<int>(format));
    }
    // The offset of the row after the last is the size of the whole: 4 by 2 pixels in RGBA32 take
    // 2 * 4 * 4 = 32 bytes.
    pixels.resize(Offset(0, height));
}

Texture2D::Texture2D(const Image& image)
    : Texture(image.Width(), image.Height()), format(TextureFormat::RGBA32), pixels(BytesOf(image)) {}

Texture2D::~Texture2D() = default;

Ref<Texture2D> Texture2D::White() {
    return Plain(*white, Color::white);
}

Ref<Texture2D> Texture2D::Black() {
    return Plain(*black, Color::black);
}

size_t Texture2D::Offset(int x, int y) const {
    // Rows follow each other without gaps. In an RGB24 texture 10 wide, (2, 3) lies at (3 * 10 +
    // 2) * 3 = 96. The place is not checked here, so callers clamp or test it first.
    return (static_cast<size_t>(y) * Width() + x) * BytesPerPixel(format);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Channels that the format does not store keep this 255: RGB24 reads as opaque, Alpha8 as
    // white.
    std::array<std::uint8_t, sizeof(Color32)> channels{255, 255, 255, 255};
    const size_t offset = Offset(Clamp(x, 0, Width() - 1), Clamp(y, 0, Height() - 1));
    std::copy_n(&pixels[offset], BytesPerPixel(format), &channels[FirstChannel(format)]);
    return std::bit_cast<Color32>(channels);
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) return;
    const auto channels = std::bit_cast<std::array<std::uint8_t, sizeof(Color32)>>(color);
    // Copies the channels that the format has and loses the others: an Alpha8 texture keeps the
    // alpha of `color` and nothing of its red, green and blue.
    std::copy_n(&channels[FirstChannel(format)], BytesPerPixel(format), &pixels[Offset(x, y)]);
    // Without this mark the change would stay in memory and `Upload` would not send it.
    changedRows.Include(y, 1);
}

void Texture2D::SetPixels(std::span<const Color32> colors) {
    // Checked before the first pixel is set, so a list of the wrong length changes nothing.
    if (std::ssize(colors) != Width() * Height()) {
        throw Error("{} colours do not fill a texture of {} by {}", colors.size(), Width(), Height());
    }
    // In a texture 5 wide, colour 7 goes to column 2 of row 1.
    for (int i = 0; i < std::ssize(colors); ++i) SetPixel(i % Width(), i / Width(), colors[i]);
}

// Expects bytes already in the texture's own format, the rows of `area` packed without gaps;
// nothing is converted.
void Texture2D::Write(const PixelRect& area, ByteView rows) {
    const size_t rowSize = area.width * BytesPerPixel(format);
    if (!area.LiesWithin(Width(), Height()) || rows.size() != rowSize * area.height) {
        throw Error("The pixels do not fit the texture \"{}\"", Name());
    }
    // An area without pixels has no first byte to point to, and no row to mark.
    if (rows.empty()) return;
    // Row by row, because an area narrower than the texture is not one piece of its memory.
    for (int y = 0; y < area.height; ++y) std::memcpy(&pixels[Offset(area.x, area.y + y)], &rows[y * rowSize], rowSize);
    changedRows.Include(area.y, area.height);
}

// `newPixels` must fit the new size and format, which is not checked here.
void Texture2D::Assign(int width, int height, TextureFormat newFormat, Bytes newPixels) {
    // Comes first because it can throw, and then nothing has changed yet.
    SetSize(width, height);
    format = newFormat;
    pixels = std::move(newPixels);
    // The GPU texture was made for the old size and format. `Upload` makes another and sends every
    // row, so no rows need marking here.
    resident.reset();
}

void Texture2D::ReadPixels(const Rect& area, int x, int y) {
    const PixelRect whole{ToInt(area.x), ToInt(area.y), ToInt(area.width), ToInt(area.height)};
    // Tests where the pixels are to go before anything is read, so an error leaves the texture as
    // it was.
    if (!PixelRect{x, y, whole.width, whole.height}.LiesWithin(Width(), Height())) {
        throw Error("The pixels do not fit the texture \"{}\"", Name());
    }
    const Image read = Graphics::Read(RenderTexture::Active(), whole);
    for (int row = 0; row < read.Height(); ++row) {
        // `SetPixel` converts each colour to this texture's format and marks its row.
        for (int column = 0; column < read.Width(); ++column) SetPixel(x + column, y + row, read.At(column, row));
    }
}

bool Texture2D::LoadImage(ByteView file) {
    try {
        // Decoded into an image of its own first, so bytes that fail leave the texture untouched.
        // An `Error` about the size from `Assign` also ends in false.
        const Image image = Image::Decode(file);
        Assign(image.Width(), image.Height(), TextureFormat::RGBA32, BytesOf(image));
        return true;
    } catch (const Error&) {
        return false;
    }
}

Bytes Texture2D::EncodeToPNG() const {
    // RGB24 has no alpha to store, so the file leaves it out.
    return ToImage().EncodePng(format != TextureFormat::RGB24);
}

Image Texture2D::ToImage() const {
    Image image(Width(), Height());
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) image.At(x, y) = GetPixel(x, y);
    }
    return image;
}

Ref<Object> Texture2D::Clone() {
    const Ref<Texture2D> clone = Make<Texture2D>(Width(), Height(), format);
    clone->SetName(Name());
    // The rows need no mark: the clone has no GPU texture yet, and its first `Upload` sends them
    // all.
    clone->pixels = pixels;
    clone->filterMode = filterMode;
    clone->wrapMode = wrapMode;
    return clone;
}

GpuTexture& Texture2D::Upload() {
    if (!resident) {
        resident = Graphics::Device().CreateTexture({Width(), Height()}, format);
        // A new GPU texture has none of the pixels yet, so all rows count as changed, whatever was
        // marked before.
        changedRows = {0, static_cast<size_t>(Height())};
    }
    // Takes the range and clears it in one step; with nothing changed the upload is skipped.
    if (const ChangedRange rows = std::exchange(changedRows, {}); rows.count > 0) {
        // The offset of row 1 is the length of one row. In RGBA32 at 10 wide that is 40 bytes, so
        // three rows from row 3 are the 120 bytes that begin at byte 120.
        const size_t rowSize = Offset(0, 1);
        resident->Upload(static_cast<int>(rows.first), Data().subspan(rows.first * rowSize, rows.count * rowSize));
    }
    return *resident;
}

} // namespace vorpel
