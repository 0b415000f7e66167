#include "ui/text/TTextStyle.h"

namespace vorpel {

void TTextStyle::Describe(Class<TTextStyle, TText>& c) {
    c.Field<&TTextStyle::isApplyColor>("isApplyColor", Authored);
}

void TTextStyleColor::Describe(Class<TTextStyleColor, Behaviour>& c) {
    c.Field<&TTextStyleColor::colorType>("colorType", Authored);
    c.Field<&TTextStyleColor::color>("color", Authored);
    c.Field<&TTextStyleColor::gradientTopColor>("gradientTopColor", Authored);
    c.Field<&TTextStyleColor::gradientBottomColor>("gradientBottomColor", Authored);
}

VORPEL_REGISTER(TTextStyle);
VORPEL_REGISTER(TTextStyleColor);

void TTextStyle::ApplyStyle(TText& t) const {
    t.isShadow = isShadow;
    t.shadowDistance = shadowDistance;
    t.shadowColor = shadowColor;
    t.isOutLine = isOutLine;
    t.outLineDistance = outLineDistance;
    t.outLineColor = outLineColor;

    TextStyle mixed = t.Style();
    mixed.fontStyle = Style().fontStyle;
    mixed.fontSize = Style().fontSize;
    t.SetStyle(mixed);
    t.SetFont(GetFont());
    t.SetSDFFont(GetSDFFont());
    t.UpdateSDFText();
}

void TTextStyleColor::ApplyStyle(TText& t) const {
    t.colorType = colorType;
    t.SetColor(color);
    t.gradientTopColor = gradientTopColor;
    t.gradientBottomColor = gradientBottomColor;
}

} // namespace vorpel
