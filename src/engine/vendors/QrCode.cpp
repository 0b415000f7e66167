/*
 * Encodes a text once into a square of modules, then answers for single points of a larger picture
 * without ever storing that picture. The constructor settles the size and the scale, and `IsSet`
 * maps a point back to its module.
 */
#include "engine/vendors/QrCode.h"

#include <algorithm>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "engine/base/Error.h"
#include "engine/base/Utf.h"

namespace vorpel {
namespace {

/// The library's levels run from 0 to 8.
constexpr int lowLevel = 2;
constexpr int mediumLevel = 4;

/// One point to a module, without a margin: the library would count that in points.
ZXing::BitMatrix EncodeModules(std::string_view text, QrCorrection correction) {
    try {
        return ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
            .setEncoding(ZXing::CharacterSet::UTF8)
            .setEccLevel(correction == QrCorrection::Low ? lowLevel : mediumLevel)
            .setMargin(0)
            .encode(RepairUtf8(text), 0, 0);
    } catch (const std::exception& failure) {
        // Turns the library's exceptions into the engine's own, giving the length of the text but
        // not the text.
        throw Error("A text of {} bytes cannot be made a QR code: {}", text.size(), failure.what());
    }
}

} // namespace

QrCode::QrCode(std::string_view text, int width, int height, int margin, QrCorrection correction) {
    if (width < 0 || height < 0) throw Error("A QR code cannot have a negative size");

    const ZXing::BitMatrix matrix = EncodeModules(text, correction);
    side = matrix.width();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) modules.push_back(matrix.get(x, y));
    }

    // The margin counts on both sides. A side of 21 with a margin of 4 needs 29, so a picture of
    // 100 by 100 gets a scale of 100 / 29 = 3.
    const int needed = side + 2 * margin;
    this->width = std::max(width, needed);
    this->height = std::max(height, needed);
    // Neither size is below `needed` by now, so the scale is at least 1 and `IsSet` can divide by
    // it.
    scale = std::min(this->width, this->height) / needed;
}

bool QrCode::IsSet(int x, int y) const {
    const int extent = side * scale;
    const int left = (width - extent) / 2;
    const int top = (height - extent) / 2;
    // Must come before the division, which rounds towards zero: a point just left of the code
    // would otherwise count as column 0.
    if (x < left || x >= left + extent || y < top || y >= top + extent) return false;
    // Modules lie row by row. With a side of 21, a scale of 3 and a width of 100, `left` is 18, so
    // x = 24 falls in column 2.
    return modules[(y - top) / scale * side + (x - left) / scale];
}

} // namespace vorpel
