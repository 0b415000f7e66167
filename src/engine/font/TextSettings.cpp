/*
 * Describes the four enums that choose a text's look and layout to the engine's class registry,
 * giving each constant a name and a help text. The behaviour these texts promise lies elsewhere,
 * in TextGenerator and AnchorPivot, so a change there must be matched here.
 */
#include "engine/font/TextSettings.h"

#include "engine/object/Class.h"

namespace vorpel {

// TextGenerator::Measure splits the style into separate bold and italic flags, the look that rich
// text starts from.
void Describe(Class<FontStyle>& c) {
    c.Doc("Whether a text is drawn bold, italic or both; a bitmap font has neither, and draws it plain.");
    c.Constant("Normal", FontStyle::Normal).Doc("Upright and of normal weight.");
    c.Constant("Bold", FontStyle::Bold).Doc("Heavier strokes, upright.");
    c.Constant("Italic", FontStyle::Italic).Doc("Slanted, of normal weight.");
    c.Constant("BoldAndItalic", FontStyle::BoldAndItalic).Doc("Heavier strokes, slanted.");
}

// AnchorPivot works from the number of the constant, three to a row from the top: MiddleRight is
// 5, which gives (2, 1) / 2 = (1, 0.5). Reordering the enum would move every text.
void Describe(Class<TextAnchor>& c) {
    c.Doc("Where a text's block of lines sits in its rectangle, and which way its lines are aligned.");
    c.Constant("UpperLeft", TextAnchor::UpperLeft).Doc("Against the top edge, lines aligned left.");
    c.Constant("UpperCenter", TextAnchor::UpperCenter).Doc("Against the top edge, lines centred.");
    c.Constant("UpperRight", TextAnchor::UpperRight).Doc("Against the top edge, lines aligned right.");
    c.Constant("MiddleLeft", TextAnchor::MiddleLeft).Doc("Centred from top to bottom, lines aligned left.");
    c.Constant("MiddleCenter", TextAnchor::MiddleCenter).Doc("Centred from top to bottom, lines centred.");
    c.Constant("MiddleRight", TextAnchor::MiddleRight).Doc("Centred from top to bottom, lines aligned right.");
    c.Constant("LowerLeft", TextAnchor::LowerLeft).Doc("Against the bottom edge, lines aligned left.");
    c.Constant("LowerCenter", TextAnchor::LowerCenter).Doc("Against the bottom edge, lines centred.");
    c.Constant("LowerRight", TextAnchor::LowerRight).Doc("Against the bottom edge, lines aligned right.");
}

void Describe(Class<HorizontalWrapMode>& c) {
    c.Doc("What a text does with a line wider than its rectangle.");
    // Spaces at the end of a line may still hang over the edge, and a single glyph wider than the
    // rectangle stays on its line.
    c.Constant("Wrap", HorizontalWrapMode::Wrap).Doc("Breaks the line to fit the rectangle's width.");
    c.Constant("Overflow", HorizontalWrapMode::Overflow)
        .Doc("Lets the line run past the rectangle's sides; only line breaks end it.");
}

void Describe(Class<VerticalWrapMode>& c) {
    c.Doc("What a text does with lines that reach below its rectangle.");
    // When not even the first line fits, nothing is drawn.
    c.Constant("Truncate", VerticalWrapMode::Truncate)
        .Doc("Leaves out every line from the first that would not fit the rectangle's height.");
    c.Constant("Overflow", VerticalWrapMode::Overflow).Doc("Draws every line, past the rectangle's edge if need be.");
}

VORPEL_REGISTER_ENGINE(FontStyle);
VORPEL_REGISTER_ENGINE(TextAnchor);
VORPEL_REGISTER_ENGINE(HorizontalWrapMode);
VORPEL_REGISTER_ENGINE(VerticalWrapMode);

} // namespace vorpel
