/*
 * Types into a focused input field and checks its text, the part of it that the label shows, and
 * what its listeners hear. SetUp builds the field and clicks it, so each test starts in the middle
 * of editing. Type and Hit feed text and keys as separate events, as a keyboard would. The script
 * log joins changes and ends of editing in one string, which pins down their order.
 */
#include "engine/device/Screen.h"
#include "engine/toolkit/canvas/UIImage.h"
#include "engine/toolkit/controls/InputField.h"
#include "support/UITest.h"

namespace vorpel {
namespace {

class InputFields : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject& object = Add<UIImage>({100, 100, 120, 40}).gameObject();
        field = &object.AddComponent<InputField>();
        field->textComponent = label = &Add<Text>({0, 0, 120, 40}, &object.transform());
        field->placeholder = &Add<Text>({0, 0, 120, 40}, &object.transform());
        SetGlobal("field", field);
        Run(R"(heard = ''
               field.onValueChanged:AddListener(function(text) heard = heard .. text .. ';' end)
               field.onEndEdit:AddListener(function(text) heard = heard .. 'end ' .. text .. ';' end))");
        Frames();
        Click({110, 130});
    }

    void Type(std::string text) { Feed(TextTyped{std::move(text)}); }

    // The held key goes down first and comes up last, so that it counts as held for the whole
    // stroke. Key::None means no such key.
    void Hit(Key key, Key held = Key::None) {
        if (held != Key::None) Feed(KeyChanged{held, true});
        Feed(KeyChanged{key, true});
        Feed(KeyChanged{key, false});
        if (held != Key::None) Feed(KeyChanged{held, false});
    }

    InputField* field = nullptr;
    Text* label = nullptr;
};

TEST_F(InputFields, TakeKeysUntilEditingEnds) {
    EXPECT_TRUE(display->isTyping);
    EXPECT_TRUE(field->placeholder->IsEnabled());
    Type("a\U0001F600b");
    Hit(Key::Left);
    // Removes the whole emoji, although it takes four bytes in UTF-8, and leaves "ab".
    Hit(Key::Backspace);
    Hit(Key::Return);
    Type("unheard");
    EXPECT_FALSE(display->isTyping);
    EXPECT_FALSE(field->placeholder->IsEnabled());

    // Near the right edge the caret lands behind the text, and "c" is appended. Escape then brings
    // back the "ab" from before this edit and still reports an end.
    Click({215, 130});
    Type("c");
    Hit(Key::Escape);
    Click({101, 130});
    Type("<b>");
    Click({500, 500});
    EXPECT_EQ(Eval<std::string>("heard"), "a\U0001F600b;ab;end ab;abc;ab;end ab;<b>ab;end <b>ab;");
    // The tag is shown as typed and not taken as markup.
    EXPECT_EQ(label->GetText(), "<b>ab");
}

TEST_F(InputFields, KeepToTheirRules) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"field.contentType = Engine.InputContentType.IntegerNumber", "-1-2.5x", "-125"},
        {"field.contentType = Engine.InputContentType.DecimalNumber", "1.2.5", "1.25"},
        {"field.contentType = 0", "a\nb", "ab"},
        {"field.characterLimit = 3", "ab\U0001F600", "ab"},
        {"field.readOnly = true", "a", ""},
    };
    // The rules pile up on the same field, so their order matters: content type 0 lets letters in
    // again, and readOnly comes last because nothing could be typed after it. With a limit of 3
    // the emoji counts for more than the one place left and is dropped whole.
    for (const auto& [rule, typed, kept] : cases) {
        Run(fmt::format("field.text = nil; {}", rule));
        Type(typed);
        EXPECT_EQ(field->GetText(), kept) << rule;
    }
}

TEST_F(InputFields, CutAndPasteButNeverCopyAPassword) {
    Type("one two");
    // Selects backwards from the end to just before "two", so the cut leaves "one " with its
    // space.
    Drag({215, 130}, {131, 130});
    Hit(Key('x'), Key::Control);
    Hit(Key::Home);
    Hit(Key('v'), Key::Control);
    EXPECT_EQ(field->GetText(), "twoone ");

    Run("field.contentType = Engine.InputContentType.Password");
    Hit(Key('a'), Key::Control);
    Hit(Key('c'), Key::Control);
    // Still the word cut earlier: copying from a password field leaves the clipboard as it was.
    EXPECT_EQ(Screen::Clipboard(), "two");
    EXPECT_EQ(label->GetText(), "*******");
}

TEST_F(InputFields, ScrollToKeepTheCaretInSight) {
    Type("start of a text that is far too long, and its end");
    EXPECT_THAT(label->GetText(), testing::EndsWith("its end"));
    EXPECT_LE(label->PreferredWidth(), 120);
    const Geometry& caret = label->gameObject().GetComponentInChildren<InputMarks>()->GetBuilt().mesh;
    // Mesh positions count from the centre of the label, which is 120 wide, so its left edge is at
    // -60 and the caret stands right after the last letter.
    EXPECT_NEAR(caret.vertices.at(0).position.x, label->PreferredWidth() - 60, 1);
    Hit(Key::Home);
    EXPECT_THAT(label->GetText(), testing::StartsWith("start"));

    Run("field.multiLine = true; field.text = 'a\\nb\\nc'");
    Hit(Key::Return);
    // The field has room for two lines, here "c" and the new empty one. Three steps up lead from
    // the fourth line to the first.
    EXPECT_EQ(label->GetText(), "c\n");
    for (int line = 0; line < 3; ++line) Hit(Key::Up);
    EXPECT_EQ(label->GetText(), "a\nb");
}

TEST_F(InputFields, MayBeDestroyedByTheirListener) {
    // The field disappears while it is still handling the letter. The next letter must find
    // nothing to write to, and typing has to end all the same.
    field->onValueChanged->AddListener([this](const std::string&) { DestroyImmediate(&field->gameObject()); });
    display->Feed(TextTyped{"a"});
    Type("b");
    EXPECT_FALSE(display->isTyping);
}

} // namespace
} // namespace vorpel
