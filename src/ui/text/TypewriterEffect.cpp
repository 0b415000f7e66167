/*
 * Writes a growing part of a text into a label, paced by the real-time clock. The setters store
 * the text twice, as given and as UTF-16 units, and the reveal advances through the units.
 * Enabling or restarting raises `mActive` and `mReset`; `Update` then clears the old progress,
 * reveals what is due in each frame, and at the end writes the full text, goes idle and calls
 * `onFinish`.
 */
#include "ui/text/TypewriterEffect.h"

#include "engine/base/Utf.h"
#include "engine/world/Required.h"

namespace vorpel {

void TypewriterEffect::Describe(Class<TypewriterEffect, Behaviour>& c) {
    c.Doc("Reveals a text in the `TText` beside it a character at a time, in real time; enabling it starts over.");
    c.Field<&TypewriterEffect::charsPerSecond>("charsPerSecond", Authored | Scripted)
        .Doc("How many UTF-16 units it reveals a second, at least 1; 15 by default. Markup shows at once.");
    c.Field<&TypewriterEffect::charsPerSecondFast>("charsPerSecondFast", Authored)
        .Doc("The rate that `Finish` switches to; 100 by default.");
    c.Field<&TypewriterEffect::mLabel>("mLabel", Authored)
        .Doc("The text it writes into; unset, the `TText` on its own object.");
    c.Property<&TypewriterEffect::Label>("mLabel").Doc(
        "The text it writes into, found on its own object when unset; nil when there is none.");
    c.Field<&TypewriterEffect::mActive>("isActive", Readable)
        .Doc("True while a reveal runs: from enabling or a restart until the whole text shows.");
    c.Field<&TypewriterEffect::onFinish>("onFinish", Writable).Doc("Called with nothing once the whole text shows.");
    c.Method<&TypewriterEffect::SetFullText>("SetFullText")
        .Doc("text", "Sets what is to be revealed, markup included; it does not start a reveal.");
    c.Method<&TypewriterEffect::SetFullTextWithTime>("SetFullTextWithTime")
        .Doc("text, time",
             "Sets the text and a rate that reveals it in about `time` seconds; it does not start a reveal.");
    c.Method<&TypewriterEffect::ResetToBeginning>("ResetToBeginning")
        .Doc("Starts the reveal over from nothing, at the fast rate if one was running.");
    c.Method<&TypewriterEffect::Restart>("Restart").Doc(
        "Starts the reveal over from nothing at the present rate, if it has a text to write into.");
    c.Method<&TypewriterEffect::Finish>("Finish").Doc(
        "Hurries a running reveal to `charsPerSecondFast`, which stays until `charsPerSecond` is set again.");
    c.Method<&TypewriterEffect::OnDestroy>("OnDestroy").Doc("Drops `onFinish`, as destroying the component does.");
}

VORPEL_REGISTER(TypewriterEffect);

void TypewriterEffect::SetFullText(std::string text) {
    mFullText = std::move(text);
    units = ToUtf16(mFullText);
}

void TypewriterEffect::SetFullTextWithTime(std::string text, float time) {
    SetFullText(std::move(text));
    // Reads `units`, so the text must be set first. 60 units in 2 seconds give a rate of 30; 1
    // unit in 4 seconds rounds to 0, which `RevealWhatIsDue` raises to 1.
    charsPerSecond = RoundToInt(DivideOr(static_cast<float>(units.size()), time, 0));
}

void TypewriterEffect::ResetToBeginning() {
    // Must come before `StartOver`, which sets `mActive`: afterwards, an idle effect would look
    // like a running one and get the fast rate too.
    Finish();
    StartOver();
}

void TypewriterEffect::Restart() {
    if (Label()) StartOver();
}

void TypewriterEffect::Finish() {
    // A reveal that is enabled but has not had its first `Update` still has `mReset` set and keeps
    // its rate. The old rate is overwritten, not saved.
    if (mActive && !mReset) charsPerSecond = charsPerSecondFast;
}

TText* TypewriterEffect::Label() {
    // Looked up again on each call until one is found, then kept.
    if (!mLabel) mLabel = gameObject().GetComponent<TText>();
    return mLabel.Get();
}

void TypewriterEffect::StartOver() {
    mReset = mActive = true;
    // Runs at once, so the first unit does not wait for the next frame.
    Update();
}

void TypewriterEffect::Update() {
    if (!mActive) return;
    if (std::exchange(mReset, false)) {
        reveal = {};
        // With no due time set, the first unit counts as due now.
        mNextChar.reset();
    }
    // An empty text leaves the reveal active and waiting, without `onFinish`; it begins with the
    // first `Update` that finds units.
    if (units.empty()) return;
    if (!Label()) mActive = false; // So that it is reported once, and not in every frame.
    TText& label = Required(*this, mLabel, "mLabel");

    const bool hasAdvanced = RevealWhatIsDue(label);
    if (reveal.IsComplete(units)) {
        label.SetText(mFullText);
        // Cleared before the callback, so that `onFinish` can start another reveal without having
        // it switched off here.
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
    // At 10 units a second with single units due at 5.1, 5.2 and 5.3, a frame at 5.25 reveals two
    // and leaves 5.3 for later.
    while (!reveal.IsComplete(units) && HasCome(mNextChar.value_or(now), now)) {
        // A rate of 0 would put the next unit infinitely far off, and a negative one would move
        // due times backwards and reveal everything at once.
        charsPerSecond = std::max(charsPerSecond, 1);
        const double unitCount = reveal.Advance(units, label.Style().supportRichText);
        // Adding to the previous due time rather than to `now` keeps frame delays from slowing the
        // average rate.
        mNextChar = mNextChar.value_or(now) + unitCount / charsPerSecond;
        hasAdvanced = true;
    }
    return hasAdvanced;
}

} // namespace vorpel
