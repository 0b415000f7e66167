#pragma once

#include "engine/base/Color.h"
#include "engine/font/Glyph.h"

namespace vorpel {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The anchor's place in a rectangle, from (0, 0) at the bottom left to (1, 1).
inline Vector2 AnchorPivot(TextAnchor anchor) {
    const int index = Clamp(static_cast<int>(anchor), 0, static_cast<int>(TextAnchor::LowerRight));
    return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

/// What an author chooses about a text, its font and colour aside.
struct TextStyle {
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    bool operator==(const TextStyle&) const = default;
};

/// How a text is to be laid out. Sizes are in the units of its rectangle.
struct TextSettings {
    TextStyle style;
    Color color = Color::white;
    Vector2 extents;
    Vector2 pivot;
    float pixelsPerUnit = 1;
};

} // namespace vorpel
