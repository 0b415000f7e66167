#include "ui/text/TText.h"

#include "engine/base/Unicode.h"
#include "engine/base/Utf.h"
#include "ui/graphics/TEffectUtils.h"
#include "ui/text/NumberFormat.h"
#include "ui/text/sdf/SDFFont.h"

namespace vorpel {
namespace {

template <auto field>
void DescribeEffect(Class<TText, Text>& c, std::string_view name) {
    using Setting = std::remove_cvref_t<decltype(std::declval<TText&>().*field)>;
    c.Property(
        name, [](TText& self) { return self.*field; },
        [](TText& self, Setting value) {
            if (std::exchange(self.*field, value) != value) self.SetVerticesDirty();
        },
        Authored | Scripted);
}

} // namespace

Static<Callback<Value(std::string)>> TText::getValueFunc;

static void Describe(Class<TTextColorType>& c) {
    c.Constant("Single", TTextColorType::Single);
    c.Constant("Gradient", TTextColorType::Gradient);
}

void TText::Describe(Class<TText, Text>& c) {
    c.Field<&TText::getValueFunc>("getValueFunc");
    DescribeEffect<&TText::colorType>(c, "colorType");
    DescribeEffect<&TText::isUnderLine>(c, "isUnderLine");
    DescribeEffect<&TText::isStrickLine>(c, "isStrickLine");
    DescribeEffect<&TText::isTailCut>(c, "isTailCut");
    DescribeEffect<&TText::isWrapTailCut>(c, "isWrapTailCut");
    DescribeEffect<&TText::strickLineColor>(c, "strickLineColor");
    DescribeEffect<&TText::isShadow>(c, "isShadow");
    DescribeEffect<&TText::shadowDistance>(c, "shadowDistance");
    DescribeEffect<&TText::shadowColor>(c, "shadowColor");
    DescribeEffect<&TText::isOutLine>(c, "isOutLine");
    DescribeEffect<&TText::outLineDistance>(c, "outLineDistance");
    DescribeEffect<&TText::outLineColor>(c, "outLineColor");
    DescribeEffect<&TText::gradientTopColor>(c, "gradientTopColor");
    DescribeEffect<&TText::gradientBottomColor>(c, "gradientBottomColor");
    c.Field<&TText::isUseMultiLanguage>("isUseMultiLanguage", Authored | Scripted);
    c.Field<&TText::languageKey>("languageKey", Authored | Scripted);
    c.Field<&TText::fontStyleID>("fontStyleID", Authored | Scripted);
    c.Field<&TText::colorStyleID>("colorStyleID", Authored | Scripted);
    DescribeEffect<&TText::isRevert>(c, "isRevert");
    DescribeEffect<&TText::xGap>(c, "xGap");
    c.Property<&TText::GetSDFFont, &TText::SetSDFFont>("sdfFont", Authored | Scripted);
    c.Property(
        "forceDynamic", [](TText& self) { return self.forceDynamic; },
        [](TText& self, bool value) { self.SetForceDynamic(value); }, Authored | Scripted);
    c.Property<&TText::IsSDF>("isSDF");
    c.Method<&TText::ChangeGray>("ChangeGray");
    c.Method<&TText::SetLocalLanguage>("SetLocalLanguage");
    c.Method<&TText::TweenInt>("TweenInt");
    c.Method<&TText::TweenIntWithFormat>("TweenIntWithFormat");
    c.Method<&TText::ApplyLine>("ApplyLine");
    c.Method<&TText::GetTextHeight>("GetTextHeight");
    c.Method<&TText::GetTextSize>("GetTextSize");
}

VORPEL_REGISTER(TTextColorType);
VORPEL_REGISTER(TText);

void TText::Awake() {
    UpdateSDFText();
    FollowPath();
}

void TText::OnValidate() {
    Text::OnValidate();
    UpdateSDFText();
}

void TText::SetText(std::string value) {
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
    if (std::exchange(forceDynamic, value) != value) FollowPath();
}

void TText::UpdateSDFText() {
    if (!IsSDF()) return;
    const bool covers = sdfFont->CheckCouldSDF(LayoutUnits());
    if (std::exchange(canSDF, covers) != covers) FollowPath();
    if (canSDF) sdfPerSize = sdfFont->GetPreferredSize(LayoutUnits(), GetSDFGenrateInfo());
}

/// A template that never wakes selects no material.
void TText::FollowPath() {
    if (HasWoken() || ctrl.specialMaterial) ctrl.SetSDF(DrawsSDF());
    SetAllDirty();
}

void TText::ChangeGray(int gray) {
    ctrl.SetSDF(DrawsSDF());
    ctrl.ChangeGray(gray);
}

Ref<Material> TText::GetMaterial() {
    if (CustomMaterial()) return CustomMaterial();
    if (HasWoken()) ctrl.SetSDF(DrawsSDF()); // Its font may have been unloaded.
    return DrawsSDF() && !ctrl.specialMaterial ? TEffectUtils::DefaultSDFGraphicMaterial() : SelectedMaterial();
}

Ref<Texture> TText::MainTexture() {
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
    if (DrawsSDF()) sdfPerSize = sdfFont->GetPreferredSize(LayoutUnits(), GetSDFGenrateInfo());
    return Text::Measure(axis);
}

float TText::GetTextHeight(std::string_view measured) const {
    return MeasureHeight(ToUtf16(measured), rectTransform().GetRect().width, Style());
}

Vector2 TText::GetTextSize(std::string_view measured, float maxWidth, float minHeight) const {
    const std::u16string measuredUnits = ToUtf16(measured);
    TextStyle wrapping = Style();
    wrapping.horizontalOverflow = HorizontalWrapMode::Wrap;
    return {std::min(MeasureWidth(measuredUnits), maxWidth),
            std::max(MeasureHeight(measuredUnits, maxWidth, wrapping), minHeight)};
}

void TText::SetLocalLanguage() {
    if (!isUseMultiLanguage || languageKey.empty() || !*getValueFunc) return;
    languageKey = std::string(TrimWhiteSpace(languageKey));
    const Value translation = (*getValueFunc)(languageKey);
    if (!translation.IsNone() && translation.GetKind() != Kind::Text) {
        throw Error("invalid cast: the localisation hook gave no text for \"{}\"", languageKey);
    }
    if (IsAlive()) SetText(translation.IsNone() ? "" : translation.GetText());
}

void TText::TweenIntWithFormat(std::string format, int from, int to, float duration) {
    FormatNumber(format, from); // A bad format is the caller's error, not the sequence's.
    StopSequence(tweenCor);
    tweenCor = StartSequence(Count(std::move(format), from, to, duration));
}

Sequence TText::Count(std::string format, int from, int to, float duration) {
    const double start = Time::Exact();
    while (!HasCome(start + duration, Time::Exact())) {
        const double share = (Time::Exact() - start) / duration;
        Text::SetText(FormatNumber(format, ToInt(std::nearbyint(share * to + (1 - share) * from))));
        co_await EndOfFrame{};
    }
    Text::SetText(FormatNumber(format, to));
}

} // namespace vorpel
