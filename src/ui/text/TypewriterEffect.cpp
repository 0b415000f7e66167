#include "ui/text/TypewriterEffect.h"

#include "engine/base/Utf.h"
#include "engine/world/Required.h"

namespace vorpel {

void TypewriterEffect::Describe(Class<TypewriterEffect, Behaviour>& c) {
    c.Field<&TypewriterEffect::charsPerSecond>("charsPerSecond", Authored | Scripted);
    c.Field<&TypewriterEffect::charsPerSecondFast>("charsPerSecondFast", Authored);
    c.Field<&TypewriterEffect::mLabel>("mLabel", Authored);
    c.Property<&TypewriterEffect::Label>("mLabel");
    c.Field<&TypewriterEffect::mActive>("isActive", Readable);
    c.Field<&TypewriterEffect::onFinish>("onFinish", Writable);
    c.Method<&TypewriterEffect::SetFullText>("SetFullText");
    c.Method<&TypewriterEffect::SetFullTextWithTime>("SetFullTextWithTime");
    c.Method<&TypewriterEffect::ResetToBeginning>("ResetToBeginning");
    c.Method<&TypewriterEffect::Restart>("Restart");
    c.Method<&TypewriterEffect::Finish>("Finish");
    c.Method<&TypewriterEffect::OnDestroy>("OnDestroy");
}

VORPEL_REGISTER(TypewriterEffect);

void TypewriterEffect::SetFullText(std::string text) {
    mFullText = std::move(text);
    units = ToUtf16(mFullText);
}

void TypewriterEffect::SetFullTextWithTime(std::string text, float time) {
    SetFullText(std::move(text));
    charsPerSecond = RoundToInt(DivideOr(static_cast<float>(units.size()), time, 0));
}

void TypewriterEffect::ResetToBeginning() {
    Finish();
    StartOver();
}

void TypewriterEffect::Restart() {
    if (Label()) StartOver();
}

void TypewriterEffect::Finish() {
    if (mActive && !mReset) charsPerSecond = charsPerSecondFast;
}

TText* TypewriterEffect::Label() {
    if (!mLabel) mLabel = gameObject().GetComponent<TText>();
    return mLabel.Get();
}

void TypewriterEffect::StartOver() {
    mReset = mActive = true;
    Update();
}

void TypewriterEffect::Update() {
    if (!mActive) return;
    if (std::exchange(mReset, false)) {
        reveal = {};
        mNextChar.reset();
    }
    if (units.empty()) return;
    if (!Label()) mActive = false; // So that it is reported once, and not in every frame.
    TText& label = Required(*this, mLabel, "mLabel");

    const bool hasAdvanced = RevealWhatIsDue(label);
    if (reveal.IsComplete(units)) {
        label.SetText(mFullText);
        mActive = false;
        onFinish();
    } else if (hasAdvanced) {
        label.SetText(ToUtf8(reveal.Shown(units)));
    }
}

/// Each time counts from the one before, so a late frame reveals several units.
bool TypewriterEffect::RevealWhatIsDue(const TText& label) {
    const double now = Time::Real();
    bool hasAdvanced = false;
    while (!reveal.IsComplete(units) && HasCome(mNextChar.value_or(now), now)) {
        charsPerSecond = std::max(charsPerSecond, 1);
        const double unitCount = reveal.Advance(units, label.Style().supportRichText);
        mNextChar = mNextChar.value_or(now) + unitCount / charsPerSecond;
        hasAdvanced = true;
    }
    return hasAdvanced;
}

} // namespace vorpel
