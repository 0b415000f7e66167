#pragma once

#include "engine/font/TextSettings.h"

namespace vorpel {

/// How a distance-field mesh is to look.
struct SDFGenerateInfo {
    Rect rect;
    int fontSize = 0;
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool hWrap = false;
    bool vWrap = false; ///< Carried only: distance-field text is never truncated.
    float lineSpace = 1;
    Color top = Color::white;
    Color bottom = Color::white;
    Color outColor;
    bool isOutLine = false;
    float outLineSize = 0;
    Color shadowColor;
    bool isShadow = false;
    Vector2 shadowSize;
    bool isStrick = false; ///< With the next two, carried only: the font draws no lines.
    Color strickColor;
    bool isUnderLine = false;
    bool itatic = false;
};

} // namespace vorpel
