#pragma once

#include <string_view>
#include <vector>

namespace vorpel {

/// How much of a code may be lost before it cannot be read: about 7 and 15 per cent.
enum class QrCorrection { Low, Medium };

/// A text as a QR code in UTF-8, scaled by a whole number and centred in a picture. The origin is the top left.
class QrCode {
public:
    /// The picture grows beyond `width` by `height` where the code and its margin, in modules, need more room.
    /// Throws for a negative size, and for a text that is empty or too long for any code.
    QrCode(std::string_view text, int width, int height, int margin, QrCorrection correction);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Whether that point of the picture is dark. Points outside the picture are not.
    bool IsSet(int x, int y) const;

private:
    std::vector<bool> modules;
    int side = 0;  ///< In modules.
    int scale = 1; ///< Points to a module.
    int width = 0;
    int height = 0;
};

} // namespace vorpel
