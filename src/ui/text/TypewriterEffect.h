#pragma once

#include "ui/text/TText.h"
#include "ui/text/markup/Reveal.h"

namespace vorpel {

/// Reveals a text in the `TText` beside it, a character at a time and in real time. Enabling it starts it over.
class TypewriterEffect : public Behaviour {
public:
    static void Describe(Class<TypewriterEffect, Behaviour>& c);

    // Neither of these starts it.
    void SetFullText(std::string text);
    void SetFullTextWithTime(std::string text, float time);

    /// Starts over; at the fast rate, when a reveal is running.
    void ResetToBeginning();
    void Restart();

    /// Hurries a running reveal. The fast rate stays until `charsPerSecond` is set again.
    void Finish();

    /// Null when there is no text widget.
    TText* Label();

    void OnEnable() override { mReset = mActive = true; }
    void Update() override;
    void OnDestroy() override { onFinish = nullptr; }

    int charsPerSecond = 15;
    int charsPerSecondFast = 100;
    Callback<void()> onFinish;

private:
    void StartOver();
    bool RevealWhatIsDue(const TText& label);

    Ref<TText> mLabel;
    std::string mFullText;
    std::u16string units;
    Reveal reveal;
    std::optional<double> mNextChar; ///< When the next unit is due; none before the first.
    bool mReset = true;
    bool mActive = false;
};

} // namespace vorpel
