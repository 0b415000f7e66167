#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace vorpel {

/// Stands before and after a sprite's name. Twice in a row it stands for itself.
constexpr char16_t pictureMarker = 0x2259;

/// Shown in place of a picture whose name cannot be used.
constexpr std::string_view fallbackPicture = "d83cdf07";

/// A picture inside a text.
struct RichTextPicItem {
    int index = 0; ///< Of its placeholder in the decoded text.
    std::string spriteName;
    float picSize = 0;
    Vector3 startPos{0}; ///< Its bottom left corner, once the text is laid out.
    int offsetY = 0;

    std::string ToString() const;
};

/// Turns each picture tag of `source` (marker, name, optionally a comma and a vertical offset, marker) into one
/// ideographic space of `decoded` and one of `pictures`. A tag that is never closed ends the text.
void DecodePictureTags(std::u16string_view source, std::u16string& decoded, std::vector<RichTextPicItem>& pictures);

} // namespace vorpel
