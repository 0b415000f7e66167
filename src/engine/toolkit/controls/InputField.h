#pragma once

#include "engine/toolkit/canvas/Selectable.h"
#include "engine/toolkit/controls/InputView.h"
#include "engine/toolkit/controls/TextEditor.h"
#include "engine/toolkit/events/Event.h"

namespace vorpel {

struct Keystroke;

/// A text that the player edits, with caret, selection and clipboard. Editing ends with Return or when the focus goes
/// elsewhere; Escape ends it too, and brings back the text that it began with.
class InputField : public Selectable, public IDragHandler {
public:
    static void Describe(Class<InputField, Selectable>& c);

    std::string GetText() const;

    /// What the rules do not allow is left out.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool IsFocused() const { return isFocused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { isViewStale = true; }
    void LateUpdate() override;

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override { PointAt(event, true); }
    void OnSelect() override { BeginEditing(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnUpdateSelected() override;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder; ///< Shows while the text is empty.
    InputRules rules;
    bool readOnly = false;
    Color selectionColor{0.66f, 0.81f, 1, 0.5f};

    const SharedEvent<std::string> onValueChanged;
    const SharedEvent<std::string> onEndEdit;

private:
    void BeginEditing();
    void PointAt(const PointerEventData& event, bool select);
    void Type(std::string_view typed);
    void Press(const Keystroke& stroke);
    void PressWithControl(const Keystroke& stroke);
    void ShowText();
    void ShowMarks();

    TextEditor editor;
    InputView view;
    Ref<InputMarks> marks;
    std::string textBeforeEditing;
    float blinkStart = 0;
    bool isFocused = false;
    bool isViewStale = true;
};

} // namespace vorpel
