#include "engine/font/TextSettings.h"

#include "engine/object/Class.h"

namespace vorpel {

void Describe(Class<FontStyle>& c) {
    c.Constant("Normal", FontStyle::Normal);
    c.Constant("Bold", FontStyle::Bold);
    c.Constant("Italic", FontStyle::Italic);
    c.Constant("BoldAndItalic", FontStyle::BoldAndItalic);
}

void Describe(Class<TextAnchor>& c) {
    c.Constant("UpperLeft", TextAnchor::UpperLeft);
    c.Constant("UpperCenter", TextAnchor::UpperCenter);
    c.Constant("UpperRight", TextAnchor::UpperRight);
    c.Constant("MiddleLeft", TextAnchor::MiddleLeft);
    c.Constant("MiddleCenter", TextAnchor::MiddleCenter);
    c.Constant("MiddleRight", TextAnchor::MiddleRight);
    c.Constant("LowerLeft", TextAnchor::LowerLeft);
    c.Constant("LowerCenter", TextAnchor::LowerCenter);
    c.Constant("LowerRight", TextAnchor::LowerRight);
}

void Describe(Class<HorizontalWrapMode>& c) {
    c.Constant("Wrap", HorizontalWrapMode::Wrap);
    c.Constant("Overflow", HorizontalWrapMode::Overflow);
}

void Describe(Class<VerticalWrapMode>& c) {
    c.Constant("Truncate", VerticalWrapMode::Truncate);
    c.Constant("Overflow", VerticalWrapMode::Overflow);
}

VORPEL_REGISTER_ENGINE(FontStyle);
VORPEL_REGISTER_ENGINE(TextAnchor);
VORPEL_REGISTER_ENGINE(HorizontalWrapMode);
VORPEL_REGISTER_ENGINE(VerticalWrapMode);

} // namespace vorpel
