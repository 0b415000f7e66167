#include "platform/ZXingQRCodeTool.h"

#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/vendors/QrCode.h"

namespace vorpel {
namespace {

constexpr int encodedSide = 256;
constexpr int resultSide = 200;
constexpr int border = (encodedSide - resultSide) / 2;
constexpr int quietModules = 1;

constexpr Color32 black{0, 0, 0, 255};
constexpr Color32 white{255, 255, 255, 255};

template <class ColorAt>
Image Paint(int width, int height, const ColorAt& colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = colorAt(x, y);
    }
    return image;
}

Color32 ColorOf(const QrCode& code, int x, int y) {
    return code.IsSet(x, y) ? black : white;
}

/// The code is fitted to what is left without the border, so that cutting that off never takes any of it.
Image EncodeInBorder(const std::string& text) {
    if (text.empty()) return {encodedSide, encodedSide};
    const QrCode code(text, resultSide, resultSide, quietModules, QrCorrection::Low);
    return Paint(encodedSide, encodedSide,
                 [&](int x, int y) { return ColorOf(code, x - border, encodedSide - 1 - y - border); });
}

bool Fits(int start, int length, int available) {
    return start >= 0 && length <= available - start;
}

} // namespace

void ZXingQRCodeTool::Describe(Class<ZXingQRCodeTool, Behaviour>& c) {
    c.Doc(
        "Makes QR codes as black and white textures, alone or drawn into a copy of a picture, and saves them as PNG.");
    c.Method<&ZXingQRCodeTool::CreateQRCode>("CreateQRCode")
        .Doc("QRResult",
             "A 200 by 200 texture of the code of `QRResult`, at low error correction; nil or \"\", a blank one.");
    c.Method<&ZXingQRCodeTool::CreateQRCodeOfSize>("CreateQRCode")
        .Doc("QRResult, width, height",
             "A texture of the code of `QRResult` at medium correction, `width` by `height` or larger where it needs "
             "room.");
    c.Method<&ZXingQRCodeTool::CreateTex>("CreateTex")
        .Doc("qr, org, x, y, w, h",
             "A copy of `org` with the code of `qr` in `w` by `h` texels at (`x`, `y`) from the bottom left; outside, "
             "an error.");
    c.Method<&ZXingQRCodeTool::SaveToPath>("SaveToPath")
        .Doc("tex, path", "Writes `tex` as PNG to the file `path`, replacing one there; the folder must exist.");
}
VORPEL_REGISTER(ZXingQRCodeTool);

Ref<Texture2D> ZXingQRCodeTool::CreateQRCode(const std::optional<std::string>& QRResult) {
    const Image encoded = EncodeInBorder(QRResult.value_or(""));
    Image result(resultSide, resultSide);
    result.Paste(encoded, -border, -border);
    tex_Encoded = Make<Texture2D>(encoded);
    tex_Result = Make<Texture2D>(std::move(result));
    return *tex_Result;
}

Ref<Texture2D> ZXingQRCodeTool::CreateQRCodeOfSize(const std::string& QRResult, int width, int height) {
    // The code is read across its diagonal, which with a texture's origin at the bottom left turns it by a quarter.
    const QrCode code(QRResult, height, width, quietModules, QrCorrection::Medium);
    return Make<Texture2D>(Paint(code.Height(), code.Width(), [&](int x, int y) { return ColorOf(code, y, x); }));
}

Ref<Texture2D> ZXingQRCodeTool::CreateTex(const std::string& qr, const Texture2D& org, int x, int y, int w, int h) {
    const QrCode code(qr, w, h, quietModules, QrCorrection::Medium);
    if (!Fits(x, w, org.Width()) || !Fits(y, h, org.Height())) {
        throw Error("{} by {} at ({}, {}) is outside a texture of {} by {}", w, h, x, y, org.Width(), org.Height());
    }
    Image picture = Paint(org.Width(), org.Height(), [&](int column, int row) { return org.GetPixel(column, row); });
    picture.Paste(Paint(w, h, [&](int column, int row) { return ColorOf(code, column, row); }), x, y);
    return Make<Texture2D>(std::move(picture));
}

/// Like a screenshot, it makes no folder: a path that cannot be written is the caller's mistake.
void ZXingQRCodeTool::SaveToPath(const Texture2D& tex, const std::string& path) {
    File(path, File::Mode::Write).Write(tex.EncodeToPNG());
}

} // namespace vorpel
