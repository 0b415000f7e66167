/*
 * Turns keystrokes and pointer events into edits of a text and shows the result. The `TextEditor`
 * holds text, caret and selection and is given the rules with each insertion, the `InputView`
 * picks the part that fits the label, and the `InputMarks` draw caret or selection over it.
 * Selecting, pressing or a script starts the editing through `BeginEditing`; every way to end it
 * goes through `DeactivateInputField`. In between, `OnUpdateSelected` takes the keystrokes,
 * `ShowText` brings the label up to date after a change, and `LateUpdate` redoes a stale view
 * before it places the marks by it.
 */
#include "engine/toolkit/controls/InputField.h"

#include "engine/base/Utf.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/base/ScreenPoints.h"

namespace vorpel {
namespace {

// One whole blink: the caret shows for the first half and is hidden for the second.
constexpr float blinkPeriod = 1;

// Makes one member of `InputRules` a property. The rules are only applied when text is inserted,
// so the setter puts the present text in anew; if that drops anything, `onValueChanged` is raised
// as for any other change.
template <auto field>
MemberOptions DescribeRule(Class<InputField, Selectable>& c, std::string_view name) {
    using Rule = std::remove_cvref_t<decltype(InputRules().*field)>;
    return c.Property(
        name, [](InputField& self) { return self.rules.*field; },
        [](InputField& self, Rule value) {
            self.rules.*field = value;
            self.SetText(self.GetText());
        },
        Authored | Scripted);
}

} // namespace

static void Describe(Class<InputContentType>& c) {
    c.Doc("What an `InputField` lets the player type; a change of rule applies to the text there already.");
    c.Constant("Standard", InputContentType::Standard)
        .Doc("Any character but control characters; tabs and line breaks too when it is multi-line.");
    c.Constant("IntegerNumber", InputContentType::IntegerNumber).Doc("Digits, and a minus sign only at the start.");
    c.Constant("DecimalNumber", InputContentType::DecimalNumber)
        .Doc("Digits, a minus sign only at the start, and one decimal point.");
    c.Constant("Alphanumeric", InputContentType::Alphanumeric)
        .Doc("The digits and the letters a to z and A to Z only.");
    c.Constant("Password", InputContentType::Password)
        .Doc("As standard, shown as one `*` for each UTF-16 unit, and never copied to the clipboard.");
}

void InputField::Describe(Class<InputField, Selectable>& c) {
    c.Doc(
        "A text that the player edits with caret, selection and clipboard; Return or losing the focus ends it, Escape "
        "undoes it.");
    c.Field<&InputField::textComponent>("textComponent", Authored | Scripted)
        .Doc("The text that shows what is typed, and under which the caret and selection are drawn.");
    c.Field<&InputField::placeholder>("placeholder", Authored | Scripted)
        .Doc("A graphic that is enabled only while the text is empty, such as a hint.");
    DescribeRule<&InputRules::contentType>(c, "contentType")
        .Doc("What may be typed, an `InputContentType`; setting it drops what the text holds against it.");
    DescribeRule<&InputRules::multiLine>(c, "multiLine")
        .Doc("True lets Return, tabs and line breaks into the text; false, Return ends the editing.");
    DescribeRule<&InputRules::characterLimit>(c, "characterLimit")
        .Doc("The most UTF-16 units the text may hold, 0 for no limit; typing and setting stop at it.");
    c.Property(
         "text", [](InputField& self) { return self.GetText(); },
         [](InputField& self, std::optional<std::string> value) { self.SetText(value.value_or("")); },
         Authored | Scripted)
        .Doc("The text; setting it, nil as empty, keeps what the rules allow and raises `onValueChanged` on a change.");
    c.Field<&InputField::readOnly>("readOnly", Authored | Scripted)
        .Doc("True lets the player select and copy the text but not change it.");
    c.Field<&InputField::selectionColor>("selectionColor", Authored | Scripted)
        .Doc("The colour of the boxes behind selected text; light blue at half alpha by default.");
    UIEvent::DescribeMember<&InputField::onValueChanged>(
        c, "onValueChanged",
        "Raised after each change to the text, by typing or by `text`; listeners get the new text.");
    UIEvent::DescribeMember<&InputField::onEndEdit>(
        c, "onEndEdit",
        "Raised when editing ends, by Return, Escape, losing the focus or disabling; listeners get the text.");
    c.Property<&InputField::IsFocused>("isFocused")
        .Doc("True while the player is editing it: the caret shows and keystrokes go to it.");
    c.Method<&InputField::SetTextWithoutNotify>("SetTextWithoutNotify")
        .Doc("value", "Replaces the text by what the rules allow of `value`, without raising `onValueChanged`.");
    c.Method<&InputField::ActivateInputField>("ActivateInputField")
        .Doc("Focuses it and begins editing with the whole text selected, if it is interactable.");
    c.Method<&InputField::DeactivateInputField>("DeactivateInputField")
        .Doc("Ends the editing, if it was editing, and raises `onEndEdit` with the text.");
}

VORPEL_REGISTER_TOOLKIT(InputContentType);
VORPEL_REGISTER_TOOLKIT(InputField);

std::string InputField::GetText() const {
    return ToUtf8(editor.Text());
}

// Compares what the rules left of the value, not the value itself, so a text that is cut down to
// the present one raises nothing.
void InputField::SetText(std::string_view value) {
    const std::u16string before = editor.Text();
    SetTextWithoutNotify(value);
    if (editor.Text() != before) onValueChanged->Invoke(GetText());
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    // Inserting into an empty editor lets the rules judge the value by itself, without the old
    // text counting towards the limit or the place of a minus sign.
    TextEditor replaced;
    replaced.Insert(ToUtf16(value), rules);
    if (replaced.Text() != editor.Text()) editor = std::move(replaced); // The same text leaves the caret where it is.
    // Needed even for the same text, because a changed rule such as `Password` alters what the
    // label shows.
    if (HasWoken()) ShowText();
}

void InputField::ActivateInputField() {
    if (!TakesInput()) return;
    Select();
    // `Select` may have begun the editing already through `OnSelect`, and then this returns at
    // once. It is needed for a field that Return has ended: nothing there deselects it, so it may
    // still be the selected one.
    BeginEditing();
}

void InputField::BeginEditing() {
    if (isFocused || !TakesInput()) return;
    // Set before `ShowText`, which scrolls to the caret only while the field is focused.
    isFocused = true;
    // Escape brings this text back.
    textBeforeEditing = GetText();
    editor.SelectAll();
    Screen::SetTyping(true);
    ShowText();
}

void InputField::DeactivateInputField() {
    if (!isFocused) return;
    // Cleared first, so that a second call, such as one from a listener of `onEndEdit`, finds
    // nothing to end and the event is raised once for each editing.
    isFocused = false;
    Screen::SetTyping(false);
    if (marks) Destroy(&std::exchange(marks, nullptr)->gameObject());
    // Without the focus the view scrolls back to the start of the text.
    ShowText();
    onEndEdit->Invoke(GetText());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
    isViewStale = true; // A script may yet give it its label.
}

void InputField::OnDisable() {
    // Comes before the base class, so `onEndEdit` is raised for an editing that disabling cuts
    // short.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::LateUpdate() {
    // The marks are placed by the view's layout, so a stale one has to be redone first.
    if (isViewStale) ShowText();
    // The field may stop taking input in the middle of the editing, for instance when a script
    // makes it not interactable.
    if (isFocused && !TakesInput()) DeactivateInputField();
    if (isFocused) ShowMarks();
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // Beginning selects the whole text; `PointAt` then replaces that selection by a caret at the
    // press.
    BeginEditing();
    PointAt(event, false);
}

void InputField::PointAt(const PointerEventData& event, bool select) {
    if (!isFocused || !textComponent) return;
    const auto point =
        ScreenPointToLocalPoint(textComponent->transform(), event.position, event.pressEventCamera.Get());
    // Beyond the shown part the view answers with a position one step outside it, and `ShowText`
    // scrolls there, so each drag event out there moves the text on.
    if (point) editor.MoveTo(view.PositionAt(*point), select);
    ShowText();
}

void InputField::OnUpdateSelected() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // A listener of `onValueChanged` may have ended the editing during the stroke before; the
        // strokes left over are then dropped.
        if (!isFocused) return;
        const std::u16string before = editor.Text();
        // A stroke without a key carries typed text.
        if (stroke.key == Key::None) {
            Type(stroke.text);
        } else if (stroke.control) {
            PressWithControl(stroke);
        } else {
            Press(stroke);
        }
        // Return or Escape has ended the editing and shown the text. Escape has also raised
        // `onValueChanged` through `SetText`, so going on would raise it twice.
        if (!isFocused) return;
        ShowText();
        if (editor.Text() != before) onValueChanged->Invoke(GetText());
    }
}

// Typing, pasting and the line break of Return all come through here, so `readOnly` and the rules
// hold for each of them.
void InputField::Type(std::string_view typed) {
    if (!readOnly) editor.Insert(ToUtf16(typed), rules);
}

void InputField::Press(const Keystroke& stroke) {
    switch (stroke.key) {
        case Key::Left:
        case Key::Right: return editor.Step(stroke.key == Key::Right, stroke.shift);
        case Key::Up: return editor.MoveTo(view.PositionLinesAway(editor.Caret(), -1), stroke.shift);
        case Key::Down: return editor.MoveTo(view.PositionLinesAway(editor.Caret(), 1), stroke.shift);
        case Key::Home: return editor.MoveTo(0, stroke.shift);
        case Key::End: return editor.MoveTo(editor.Text().size(), stroke.shift);
        case Key::Return: return rules.multiLine ? Type("\n") : DeactivateInputField();
        case Key::Backspace:
        case Key::Delete:
            if (!readOnly) editor.Erase(stroke.key == Key::Delete);
            return;
        // `SetText` comes first, so that `onEndEdit` hands out the restored text.
        case Key::Escape: SetText(textBeforeEditing); return DeactivateInputField();
        default: return;
    }
}

void InputField::PressWithControl(const Keystroke& stroke) {
    if (stroke.key == Key('a')) editor.SelectAll();
    if (stroke.key == Key('v')) Type(Screen::Clipboard());

    const bool copies = stroke.key == Key('c') || stroke.key == Key('x');
    // A password leaves here for cut as well as copy, so Ctrl+X does not erase it either.
    if (!copies || editor.Selection().empty() || rules.contentType == InputContentType::Password) return;
    Screen::SetClipboard(ToUtf8(editor.Selection()));
    // In a read-only field a cut still copies but leaves the text alone.
    if (stroke.key == Key('x') && !readOnly) editor.Erase(false);
}

void InputField::ShowText() {
    isViewStale = false;
    // Restarts the blink, so the caret is visible right after each keystroke or press.
    blinkStart = Time::Unscaled();
    if (placeholder) placeholder->SetEnabled(editor.Text().empty());
    if (!textComponent) return;
    const bool isSecret = rules.contentType == InputContentType::Password;
    // One star for each UTF-16 unit keeps positions in the shown text equal to positions in the
    // editor.
    const std::u16string shown = isSecret ? std::u16string(editor.Text().size(), '*') : editor.Text();
    view.Show(*textComponent, shown, isFocused ? editor.Caret() : 0, rules.multiLine);
}

void InputField::ShowMarks() {
    if (!textComponent) return;
    if (!marks) {
        // Made on first use as a child of the label, so the rectangles from the view, which are in
        // the label's space, fit without conversion.
        marks = &GameObject::Create("Caret", &textComponent->transform()).AddComponent<InputMarks>();
        // Otherwise the marks could catch presses meant for the field.
        marks->raycastTarget = false;
        marks->transform().SetLocalPosition({});
    }
    std::vector<Rect> areas = view.Cover(editor.SelectionStart(), editor.SelectionEnd());
    const bool isCaret = editor.SelectionStart() == editor.SelectionEnd();
    // At 0.7 since the last `ShowText` the caret is hidden; at 1.2 the time repeats to 0.2 and it
    // shows again. A selection does not blink.
    if (isCaret && Repeat(Time::Unscaled() - blinkStart, blinkPeriod) >= blinkPeriod / 2) areas.clear();
    // The view gives equal positions a rectangle without width. The caret is widened to one unit,
    // or to one pixel where that is more: at 0.5 pixels per unit it gets 2 units.
    if (isCaret && !areas.empty()) areas.front().width = std::max(1.0f, 1 / textComponent->PixelsPerUnit());
    marks->SetColor(isCaret ? textComponent->GetColor() : selectionColor);
    marks->Show(std::move(areas));
}

} // namespace vorpel
