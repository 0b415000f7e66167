#pragma once

#include "ui/text/TText.h"

namespace vorpel {

/// A text that only serves as a pattern: its font, size, outline and shadow are the style.
class TTextStyle : public TText {
public:
    static void Describe(Class<TTextStyle, TText>& c);

    virtual void ApplyStyle(TText& t) const;

    bool isApplyColor = false; ///< Authored, and read by nothing.
};

/// A colour or a gradient for texts.
class TTextStyleColor : public Behaviour {
public:
    static void Describe(Class<TTextStyleColor, Behaviour>& c);

    void ApplyStyle(TText& t) const;

    TTextColorType colorType = TTextColorType::Single;
    Color color = Color::white;
    Color gradientTopColor = Color::white;
    Color gradientBottomColor = Color::black;
};

} // namespace vorpel
