/*
 * Copies the look kept on one component onto a `TText` that the caller passes in. One kind of
 * preset carries fonts, size, outline and shadow, the other the colour mode, colour and gradient;
 * they share no field, so both can be applied to one text in either order. Several values land in
 * plain fields that ask for no rebuild, so the caller marks the text dirty afterwards, as
 * `TTextStyleManager` does.
 */
#include "ui/text/TTextStyle.h"

namespace vorpel {

void TTextStyle::Describe(Class<TTextStyle, TText>& c) {
    c.Doc(
        "A text that serves as a pattern: `TTextStyleManager.SetStyle` copies its font, size, style, outline and "
        "shadow.");
    c.Field<&TTextStyle::isApplyColor>("isApplyColor", Authored)
        .Doc("Kept from the template, and read by nothing: applying a style never changes the colour.");
}

void TTextStyleColor::Describe(Class<TTextStyleColor, Behaviour>& c) {
    c.Doc("A colour or gradient that `TTextStyleManager.SetColor` copies into a text.");
    c.Field<&TTextStyleColor::colorType>("colorType", Authored)
        .Doc("Whether the text gets the one colour or the gradient, a `TTextColorType`.");
    c.Field<&TTextStyleColor::color>("color", Authored).Doc("The colour the text is given; white by default.");
    c.Field<&TTextStyleColor::gradientTopColor>("gradientTopColor", Authored)
        .Doc("The colour at the top of the gradient; white by default.");
    c.Field<&TTextStyleColor::gradientBottomColor>("gradientBottomColor", Authored)
        .Doc("The colour at the foot of the gradient; black by default.");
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

    // Starting from the target's own style keeps its alignment, line spacing and overflow modes.
    TextStyle mixed = t.Style();
    mixed.fontStyle = Style().fontStyle;
    mixed.fontSize = Style().fontSize;
    t.SetStyle(mixed);
    t.SetFont(GetFont());
    t.SetSDFFont(GetSDFFont());
    // Has to follow `SetSDFFont`, which does not check the text against the new font; without it
    // the text would go on drawing by the answer for the old one.
    t.UpdateSDFText();
}

void TTextStyleColor::ApplyStyle(TText& t) const {
    t.colorType = colorType;
    t.SetColor(color);
    t.gradientTopColor = gradientTopColor;
    t.gradientBottomColor = gradientBottomColor;
}

} // namespace vorpel
