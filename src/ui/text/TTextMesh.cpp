// The mesh of a `TText`: the two fonts, and the effects.

#include "ui/graphics/TEffectUtils.h"
#include "ui/text/TText.h"
#include "ui/text/sdf/SDFFont.h"

namespace vorpel {
namespace {

constexpr std::u16string_view dots = u"...";
constexpr float underlineDepth = 1;
constexpr float strikeDepth = 0.4f;
constexpr float lineThickness = 0.5f;

// Shared by all texts: `Ellipsis` refills the mesh for each one, so what it returns must be used
// before its next call.
Static<TextGenerator> ellipsisGenerator;
Static<VertexBuffer> ellipsisMesh;

// Works on a copy, so the caller's settings stay as they were. Outline and shadow are off because
// `ApplyOutlineAndShadow` adds them after the glyphs.
SDFGenerateInfo Bare(SDFGenerateInfo info) {
    info.isOutLine = info.isShadow = false;
    return info;
}

} // namespace

SDFGenerateInfo TText::GetSDFGenrateInfo() const {
    const bool isGradient = colorType == TTextColorType::Gradient;
    return {.rect = rectTransform().GetRect(),
            .fontSize = Style().fontSize,
            .anchor = Style().alignment,
            .hWrap = Style().horizontalOverflow == HorizontalWrapMode::Wrap,
            .vWrap = Style().verticalOverflow == VerticalWrapMode::Truncate,
            .lineSpace = Style().lineSpacing,
            .top = isGradient ? gradientTopColor : GetColor(),
            .bottom = isGradient ? gradientBottomColor : GetColor(),
            .outColor = outLineColor,
            .isOutLine = isOutLine,
            .outLineSize = outLineDistance.x,
            .shadowColor = shadowColor,
            .isShadow = isShadow,
            .shadowSize = shadowDistance,
            .isStrick = isStrickLine,
            .strickColor = strickLineColor,
            .isUnderLine = isUnderLine,
            .itatic = IsItalic(Style().fontStyle)};
}

void TText::OnPopulateMesh(VertexBuffer& vh) {
    // The distance-field font gets the effects with its settings, in one call. The dynamic font
    // takes two steps in this order, since the effects work on the glyphs and the `rows` that the
    // first step leaves.
    if (DrawsSDF()) return OnSDFPopulateMesh(vh);
    TextOnPopulateMesh(vh, Units());
    OnAdvPopulateMesh(vh, Units());
}

void TText::OnSDFPopulateMesh(VertexBuffer& vh) {
    Generate(vh, Units(), GetSDFGenrateInfo());
}

void TText::TextOnPopulateMesh(VertexBuffer& vh, std::u16string_view shown) {
    if (DrawsSDF()) return Generate(vh, shown, Bare(GetSDFGenrateInfo()));
    AddText(vh, shown);
    rows.Clear();
    for (const TextLine& line : CachedGenerator().Lines()) rows.Add(line.start, line.end);
}

void TText::Generate(VertexBuffer& vh, std::u16string_view shown, const SDFGenerateInfo& info) {
    sdfFont->Generate(vh, shown, info, sdfPW, sdfPH);
    rows.Clear();
    // A distance-field line names its last glyph, while `rows` takes the position after it: glyphs
    // 0 to 4 are added as 0 and 5.
    for (const SDFLineInfo& line : sdfFont->LastLayout().Lines()) rows.Add(line.start, line.end + 1);
}

size_t TText::GlyphOfUnit(size_t unit) const {
    // The layout is the font's latest, not this text's own, so ask before that font generates
    // anything else, the ellipsis included.
    return DrawsSDF() ? sdfFont->LastLayout().Tags().Locate(unit) : unit;
}

void TText::OnAdvPopulateMesh(VertexBuffer& vh, std::u16string_view shown) {
    // The order decides what each effect touches. The underline precedes the gradient and is
    // tinted with the glyphs, the strike-through follows it and keeps `strickLineColor`, and
    // outline and shadow come last, so they take in the bars too.
    if (isRevert) GlyphRows::FoldIntoColumns(vh, rectTransform().GetRect().height, static_cast<float>(xGap));
    CutTail(vh, shown);
    if (isUnderLine) ApplyLine(vh, underlineDepth, GetColor(), lineThickness);
    if (colorType == TTextColorType::Gradient) ApplyGradient(vh);
    if (isStrickLine) ApplyLine(vh, strikeDepth, strickLineColor, lineThickness);
    ApplyOutlineAndShadow(vh);
}

void TText::CutTail(VertexBuffer& vh, std::u16string_view shown) {
    constexpr float rounding = 0.01f;
    // `Ellipsis` dereferences this font for dynamic text, so it must not be null past here.
    if (!GetFont()) return;
    const Rect& area = rectTransform().GetRect();
    // `isTailCut` wins when both flags are set, and its slack lets a width of 100.005 fit an area
    // of 100. In the other case fewer glyphs than units, say 15 for 20, means some were dropped;
    // distance-field text is kept out, as its colour tags have no glyphs anyway.
    if (isTailCut) {
        const float width = DrawsSDF() ? sdfFont->GetPreferredSize(shown, GetSDFGenrateInfo()).x : MeasureWidth(shown);
        rows.CutTail(vh, Ellipsis(), area, width <= area.width + rounding);
    } else if (isWrapTailCut && !DrawsSDF() && GlyphRows::GlyphCount(vh) < shown.size()) {
        rows.CutWrappedTail(vh, Ellipsis(), area.XMax()); // The rectangle's edge, wherever its pivot puts it.
    }
}

/// Laid out as the text would be, but whole and on one line.
const Geometry& TText::Ellipsis() {
    ellipsisMesh->Clear();
    if (DrawsSDF()) {
        SDFGenerateInfo info = Bare(GetSDFGenrateInfo());
        info.hWrap = false;
        // Takes the measures of the dots, so that `sdfPW` and `sdfPH` keep those of the text. If
        // the font lacks the dots, the mesh stays empty.
        Vector2 size;
        if (sdfFont->CheckCouldSDF(dots)) sdfFont->Generate(*ellipsisMesh, dots, info, size.x, size.y);
    } else {
        TextSettings settings = GetGenerationSettings(rectTransform().GetRect().Size());
        // With the text's own modes, a narrow or low rectangle could wrap or drop the dots.
        settings.style.horizontalOverflow = HorizontalWrapMode::Overflow;
        settings.style.verticalOverflow = VerticalWrapMode::Overflow;
        ellipsisGenerator->Populate(dots, *GetFont(), settings);
        AddQuads(*ellipsisMesh, ellipsisGenerator->VisibleQuads());
    }
    return *ellipsisMesh;
}

void TText::ApplyLine(VertexBuffer& vh, float hdelta, const Color& lineColor, float sizeDelta) const {
    if (!gameObject().ActiveSelf() || !GetFont()) return;
    const GlyphKey underscore{'_', Clamp(Style().fontSize, 1, largestGlyphSize), IsBold(Style().fontStyle),
                              IsItalic(Style().fontStyle)};
    // The thickness follows the "_" of the dynamic font, whichever font draws: a box 2 high times
    // 0.5 gives a bar 1 thick. The bars follow `rows`, so the glyphs must have been generated
    // first.
    rows.AddBars(vh, hdelta, GetFont()->Find(underscore).box.height * sizeDelta, ToColor32(lineColor));
}

void TText::ApplyGradient(VertexBuffer& vh) {
    if (Coincide(GetColor().ToVector(), Vector4(0))) return;
    // Only the alpha of the text's colour counts here, so that fading the text fades its gradient:
    // an end with alpha 0.8 under a text alpha of 0.5 gets 0.4.
    const auto faded = [this](const Color& end) { return end.WithAlpha(end.a * GetColor().a); };
    TEffectUtils::ApplyGradientColor(gameObject(), vh, faded(gradientTopColor), faded(gradientBottomColor));
}

void TText::ApplyOutlineAndShadow(VertexBuffer& vh) {
    if (DrawsSDF()) return SDFFont::AddOutlineAndShadow(vh, GetSDFGenrateInfo());
    // The distance is cut to a whole number, so 1.8 acts as 1 and 0.5 as 0. The shadow runs
    // second, on a mesh that already has the outline.
    if (isOutLine) TEffectUtils::ApplyOutLine(gameObject(), vh, outLineColor, std::trunc(outLineDistance.x), 0);
    if (isShadow) TEffectUtils::ApplyShadow(gameObject(), vh, shadowColor, shadowDistance.x, shadowDistance.y);
}

} // namespace vorpel
