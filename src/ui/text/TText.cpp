/*
 * Draws a text by one of two paths, a distance-field font or the dynamic font, and keeps material,
 * texture and preferred size in step with the choice. `UpdateSDFText` checks whether the
 * distance-field font covers the current units, and `FollowPath` passes a switch on to the
 * material control and marks everything for rebuilding. The getters further down then ask
 * `DrawsSDF` each time. Localised texts arrive through `SetText`, which also ends a running count,
 * while the count itself writes past it to the base class.
 */
#include "ui/text/TText.h"

#include "engine/base/Unicode.h"
#include "engine/base/Utf.h"
#include "ui/graphics/TEffectUtils.h"
#include "ui/text/NumberFormat.h"
#include "ui/text/sdf/SDFFont.h"

namespace vorpel {
namespace {

// Makes a script property of one field. The old value is compared with the new one, so setting the
// same value again costs no rebuild; a change marks only the vertices, not the layout.
template <auto field>
MemberOptions DescribeEffect(Class<TText, Text>& c, std::string_view name) {
    using Setting = std::remove_cvref_t<decltype(std::declval<TText&>().*field)>;
    return c.Property(
        name, [](TText& self) { return self.*field; },
        [](TText& self, Setting value) {
            if (std::exchange(self.*field, value) != value) self.SetVerticesDirty();
        },
        Authored | Scripted);
}

} // namespace

// One hook shared by all texts, so replacing it affects every later `SetLocalLanguage`.
Static<Callback<Value(std::string)>> TText::getValueFunc;

static void Describe(Class<TTextColorType>& c) {
    c.Doc("Whether a `TText` is drawn in its one colour or in a gradient from top to bottom.");
    c.Constant("Single", TTextColorType::Single).Doc("In the text's `color`; the default.");
    c.Constant("Gradient", TTextColorType::Gradient)
        .Doc(
            "From `gradientTopColor` at the top to `gradientBottomColor` at the foot: of the whole text, or of each "
            "line in distance fields.");
}

void TText::Describe(Class<TText, Text>& c) {
    c.Doc(
        "The framework's text: from its distance-field font while that has every character, else its dynamic font, "
        "with effects.");
    c.Field<&TText::getValueFunc>("getValueFunc")
        .Doc(
            "The localisation hook for every text: `getValueFunc(key)` gives the text for a language key, or nil for "
            "none.");
    DescribeEffect<&TText::colorType>(c, "colorType")
        .Doc("One colour or a gradient, a `TTextColorType`; a script's change shows at once.");
    DescribeEffect<&TText::isUnderLine>(c, "isUnderLine")
        .Doc("Draws a line in the text's colour under each line of glyphs, half as thick as a \"_\".");
    DescribeEffect<&TText::isStrickLine>(c, "isStrickLine")
        .Doc("Draws a line in `strickLineColor` through each line of glyphs, 0.4 of the way down them.");
    DescribeEffect<&TText::isTailCut>(c, "isTailCut")
        .Doc("A line too wide for the rectangle ends in \"...\" at its edge; text that fits is left alone.");
    DescribeEffect<&TText::isWrapTailCut>(c, "isWrapTailCut")
        .Doc("When wrapped lines are too many for the rectangle, the last shown ends in \"...\"; dynamic font only.");
    DescribeEffect<&TText::strickLineColor>(c, "strickLineColor")
        .Doc("The colour of the line that `isStrickLine` draws; white by default.");
    DescribeEffect<&TText::isShadow>(c, "isShadow")
        .Doc("Draws a copy of the glyphs in `shadowColor` behind them, moved by `shadowDistance`.");
    DescribeEffect<&TText::shadowDistance>(c, "shadowDistance")
        .Doc("How far the shadow lies from the glyphs, in canvas units; (1, -1), right and down, by default.");
    DescribeEffect<&TText::shadowColor>(c, "shadowColor").Doc("The colour of the shadow; black by default.");
    DescribeEffect<&TText::isOutLine>(c, "isOutLine")
        .Doc("Draws an outline in `outLineColor` round the glyphs, `outLineDistance.x` thick.");
    DescribeEffect<&TText::outLineDistance>(c, "outLineDistance")
        .Doc("The outline's thickness in canvas units: only x counts, cut to a whole number in the dynamic font.");
    DescribeEffect<&TText::outLineColor>(c, "outLineColor")
        .Doc("The colour of the outline; a bright green by default, so that a forgotten one shows.");
    DescribeEffect<&TText::gradientTopColor>(c, "gradientTopColor")
        .Doc("The colour at the top of a gradient, its alpha times that of `color`; white by default.");
    DescribeEffect<&TText::gradientBottomColor>(c, "gradientBottomColor")
        .Doc("The colour at the foot of a gradient, its alpha times that of `color`; yellow by default.");
    c.Field<&TText::isUseMultiLanguage>("isUseMultiLanguage", Authored | Scripted)
        .Doc("True has the text taken from `getValueFunc(languageKey)` as the text starts, and by `SetLocalLanguage`.");
    c.Field<&TText::languageKey>("languageKey", Authored | Scripted)
        .Doc("The key the localisation hook is asked for; white space round it is trimmed off.");
    c.Field<&TText::fontStyleID>("fontStyleID", Authored | Scripted)
        .Doc("The 1-based number of the `TTextStyleManager` style last applied; -1 for none.");
    c.Field<&TText::colorStyleID>("colorStyleID", Authored | Scripted)
        .Doc(
            "The colour preset the template names, which text switches restore; `SetColor` does not change it. -1 for "
            "none.");
    DescribeEffect<&TText::isRevert>(c, "isRevert")
        .Doc("Text that runs down past the rectangle goes on in further columns, each `xGap` units to the left.");
    DescribeEffect<&TText::xGap>(c, "xGap").Doc(
        "The distance between the columns of `isRevert` text, in canvas units.");
    c.Property<&TText::GetSDFFont, &TText::SetSDFFont>("sdfFont", Authored | Scripted)
        .Doc("The distance-field font, used while it has every character of the text; nil draws in the dynamic font.");
    c.Property(
         "forceDynamic", [](TText& self) { return self.forceDynamic; },
         [](TText& self, bool value) { self.SetForceDynamic(value); }, Authored | Scripted)
        .Doc("True draws in the dynamic font even where `sdfFont` has every character.");
    c.Property<&TText::IsSDF>("isSDF").Doc(
        "True when it has an `sdfFont` and is not forced dynamic: it draws from that font wherever it covers the "
        "text.");
    c.Method<&TText::ChangeGray>("ChangeGray")
        .Doc("gray",
             "Greys the text by its material: 1 grey, 2 a flatter grey, 0 or any other its own colours, -1 no material "
             "of its own.");
    c.Method<&TText::SetLocalLanguage>("SetLocalLanguage")
        .Doc(
            "Sets the text to `getValueFunc(languageKey)`, nil as empty, when `isUseMultiLanguage` and a key and hook "
            "are set.");
    c.Method<&TText::TweenInt>("TweenInt")
        .Doc("from, to, duration",
             "Counts the text from `from` to `to` over `duration` seconds of game time; setting `text` stops it.");
    c.Method<&TText::TweenIntWithFormat>("TweenIntWithFormat")
        .Doc("format, from, to, duration",
             "Counts as `TweenInt`, each number written by `format` such as \"{0:N0}\"; a bad format is an error.");
    c.Method<&TText::ApplyLine>("ApplyLine")
        .Doc("vh, hdelta, lineColor, sizeDelta",
             "Adds to `vh` a bar across each line, `hdelta` (0–1) of the way down it and `sizeDelta` times as thick as "
             "a \"_\".");
    c.Method<&TText::GetTextHeight>("GetTextHeight")
        .Doc(
            "measured",
            "The height `measured` would take in the dynamic font, wrapped at the rectangle's width, in canvas units.");
    c.Method<&TText::GetTextSize>("GetTextSize")
        .Doc("measured, maxWidth, minHeight",
             "The size of `measured` in the dynamic font: its width up to `maxWidth`, wrapped there, at least "
             "`minHeight` tall.");
}

VORPEL_REGISTER(TTextColorType);
VORPEL_REGISTER(TText);

void TText::Awake() {
    UpdateSDFText();
    // Called outright, since `UpdateSDFText` follows the path only when the coverage changes, and
    // a text whose coverage stays the same still needs its material selected.
    FollowPath();
}

void TText::OnValidate() {
    Text::OnValidate();
    UpdateSDFText();
}

void TText::SetText(std::string value) {
    // Comes before the comparison, so that setting the text already shown still stops a count. The
    // member is cleared before the sequence is stopped, so it never refers to a stopped one.
    StopSequence(std::exchange(tweenCor, nullptr));
    if (value == GetText()) return;
    Text::SetText(std::move(value));
    UpdateSDFText();
}

void TText::SetSDFFont(Ref<SDFFont> value) {
    if (value == sdfFont) return;
    sdfFont = std::move(value);
    FollowPath();
}

void TText::SetForceDynamic(bool value) {
    // The setter acts only on a real change, as following the path rebuilds everything.
    if (std::exchange(forceDynamic, value) != value) FollowPath();
}

// Needed after each change of the units, because one character the font lacks sends the whole text
// to the dynamic font. `LayoutUnits` is virtual: a rich text is checked by its decoded units, not
// by its tags.
void TText::UpdateSDFText() {
    if (!IsSDF()) return;
    const bool covers = sdfFont->CheckCouldSDF(LayoutUnits());
    if (std::exchange(canSDF, covers) != covers) FollowPath();
    // The size is kept for `PreferredWidth` and `PreferredHeight`, which only read it. It is left
    // alone when the font doesn't cover the text, as the base class then measures.
    if (canSDF) sdfPerSize = sdfFont->GetPreferredSize(LayoutUnits(), GetSDFGenrateInfo());
}

/// A template that never wakes selects no material.
void TText::FollowPath() {
    if (HasWoken() || ctrl.specialMaterial) ctrl.SetSDF(DrawsSDF());
    // The two fonts differ in glyph boxes, texture and size, so a change of path makes mesh,
    // material and layout out of date together.
    SetAllDirty();
}

void TText::ChangeGray(int gray) {
    // The control is told the path before the grey, as there is a material for either path. Unlike
    // `FollowPath`, this does not wait for the text to have woken.
    ctrl.SetSDF(DrawsSDF());
    ctrl.ChangeGray(gray);
}

// A custom material wins over everything else. After that the shared distance-field material
// serves only while the control holds no special one, such as a grey; in all other cases the
// control's choice is used.
Ref<Material> TText::GetMaterial() {
    if (CustomMaterial()) return CustomMaterial();
    if (HasWoken()) ctrl.SetSDF(DrawsSDF()); // Its font may have been unloaded.
    return DrawsSDF() && !ctrl.specialMaterial ? TEffectUtils::DefaultSDFGraphicMaterial() : SelectedMaterial();
}

Ref<Texture> TText::MainTexture() {
    // Has to agree with `GetMaterial` on the path, because the glyph coordinates of one font mean
    // nothing in the other's texture.
    return DrawsSDF() ? Ref<Texture>(sdfFont->texture) : Text::MainTexture();
}

float TText::PreferredWidth() {
    return DrawsSDF() ? sdfPerSize.x : Text::PreferredWidth();
}

float TText::PreferredHeight() {
    return DrawsSDF() ? sdfPerSize.y : Text::PreferredHeight();
}

/// A layout asks for the height once it has settled the width, which the last check did not know.
LayoutWish TText::Measure(Axis axis) {
    // Runs for either axis, so the height is worked out again from the width that was settled in
    // between.
    if (DrawsSDF()) sdfPerSize = sdfFont->GetPreferredSize(LayoutUnits(), GetSDFGenrateInfo());
    return Text::Measure(axis);
}

float TText::GetTextHeight(std::string_view measured) const {
    // Uses the text's own style unchanged, so its overflow settings count here, unlike in
    // `GetTextSize`.
    return MeasureHeight(ToUtf16(measured), rectTransform().GetRect().width, Style());
}

Vector2 TText::GetTextSize(std::string_view measured, float maxWidth, float minHeight) const {
    const std::u16string measuredUnits = ToUtf16(measured);
    TextStyle wrapping = Style();
    // Wrapping is forced on a copy of the style, so the height takes in the extra lines even if
    // this text itself is set to overflow.
    wrapping.horizontalOverflow = HorizontalWrapMode::Wrap;
    return {std::min(MeasureWidth(measuredUnits), maxWidth),
            std::max(MeasureHeight(measuredUnits, maxWidth, wrapping), minHeight)};
}

void TText::SetLocalLanguage() {
    if (!isUseMultiLanguage || languageKey.empty() || !*getValueFunc) return;
    // The trimmed key is written back to the field, so scripts that read it later see it without
    // the white space.
    languageKey = std::string(TrimWhiteSpace(languageKey));
    const Value translation = (*getValueFunc)(languageKey);
    // Nil is allowed and clears the text. A number or any other kind throws before `SetText`, so
    // the old text stays.
    if (!translation.IsNone() && translation.GetKind() != Kind::Text) {
        throw Error("invalid cast: the localisation hook gave no text for \"{}\"", languageKey);
    }
    // The hook may be a script that destroys this text, so life is checked again after the call.
    if (IsAlive()) SetText(translation.IsNone() ? "" : translation.GetText());
}

void TText::TweenIntWithFormat(std::string format, int from, int to, float duration) {
    FormatNumber(format, from); // A bad format is the caller's error, not the sequence's.
    // Reached only with a format that works, so a bad one leaves a running count going. The old
    // count must end first, or two sequences would write the same text in turn.
    StopSequence(tweenCor);
    tweenCor = StartSequence(Count(std::move(format), from, to, duration));
}

// The format is taken by value because the coroutine lives on over many frames, long after the
// caller's string may be gone.
Sequence TText::Count(std::string format, int from, int to, float duration) {
    const double start = Time::Exact();
    while (!HasCome(start + duration, Time::Exact())) {
        const double share = (Time::Exact() - start) / duration;
        // Goes to the base's `SetText`, since this class's own would stop the very sequence that
        // is running. From 100 to 200, a quarter of the way through, the sum is 0.25 * 200 + 0.75
        // * 100, which shows 125.
        Text::SetText(FormatNumber(format, ToInt(std::nearbyint(share * to + (1 - share) * from))));
        co_await EndOfFrame{};
    }
    // The loop ends at the first frame past the time, when the last number shown may still fall
    // short, so the target is written exactly.
    Text::SetText(FormatNumber(format, to));
}

} // namespace vorpel
