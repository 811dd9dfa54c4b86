/*
 * Feeds text into an input field, both by direct calls and by injected typing, and checks what the
 * field stores, what it displays and which events it raises. Direct calls go through the same
 * filters for length, control characters and content type that shape the stored text. Typed input
 * arrives through the frame loop and needs the field to have focus, which a tap gives and Return
 * or a press elsewhere takes away. The fixture's two lists collect the change and end-edit events
 * in order.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        // Comes first so that the screen has its reference size before the canvas is built.
        UiTest::SetUp();
        Builder b = Builder::NewCanvas();
        b.InputField("Name", &field).Size(600, 80);
        // The listeners write into this fixture's lists, so the field must not raise events after
        // the fixture is gone.
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TextIsKeptAndShownVerbatim) {
    // Mixes rich text tags, format specifiers, a backslash and quotes, so any layer that
    // interprets text would change the result.
    const std::string typed = "<color=red>Boss</color> {0} %s %n \\n '; DROP TABLE x; --";
    field->SetText(typed);
    EXPECT_EQ(field->text(), typed);
    Text* shown = field->textComponent();
    EXPECT_FALSE(shown->richText());
    EXPECT_EQ(shown->text(), typed);
    EXPECT_EQ(shown->plainText(), typed);
    // One SetText raises one change event, carrying the full new text.
    EXPECT_EQ(changes, (std::vector<std::string>{typed}));
    EXPECT_FALSE(field->placeholder()->enabled());
    field->SetText("");
    EXPECT_TRUE(field->placeholder()->enabled());
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(5);
    field->SetText("héllo wörld");
    // Five characters are kept although they take six bytes, since é takes two in UTF-8. Cutting
    // at five bytes would give "héll".
    EXPECT_EQ(field->text(), "héllo");
    field->SetText("こんにちは世界");
    EXPECT_EQ(field->text(), "こんにちは");
    EXPECT_EQ(InputField::CharacterCount(field->text()), 5);
    // The field is already at its limit of five, so the appended character is dropped.
    field->Append("!");
    EXPECT_EQ(field->text(), "こんにちは");
    field->Backspace();
    EXPECT_EQ(field->text(), "こんにち");  // one character, three bytes
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenBytesAreDropped) {
    testing_support::LogCapture logs;
    // The literal is split because a hex escape takes in every hex digit that follows: "\x7fd"
    // would be read as one escape instead of DEL followed by d.
    field->SetText(
        "a\tb\nc\x7f"
        "d");
    EXPECT_EQ(field->text(), "abcd");
    // 0xff cannot occur in UTF-8. 0xc3 opens a two-byte character, but "(" is no continuation
    // byte, so the lead byte is dropped and "(" survives.
    field->SetText("ok\xff\xc3(");
    EXPECT_EQ(field->text(), "ok(");
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "invalid UTF-8"));
}

TEST_F(InputFieldTest, ContentTypes) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetText("-12a3-4");
    // The letter goes, and so does the second minus: a sign is accepted only in front.
    EXPECT_EQ(field->text(), "-1234");
    field->SetContentType(InputField::ContentType::Alphanumeric);
    field->SetText("Nick_Name 42!");
    EXPECT_EQ(field->text(), "NickName42");
    field->SetContentType(InputField::ContentType::Password);
    field->SetText("pässwd");
    // One asterisk per character, not per byte: "pässwd" has six characters in seven bytes. The
    // real text stays available from text().
    EXPECT_EQ(field->textComponent()->text(), "******");
    EXPECT_EQ(field->text(), "pässwd");
}

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldUntilReturn) {
    Input::InjectText("ignored");  // not focused yet
    app.Step();
    EXPECT_EQ(field->text(), "");

    // An assertion that stops the test, since nothing typed below would reach an unfocused field.
    ASSERT_TRUE(EventSystem::Tap(field->gameObject()).clicked);
    EXPECT_TRUE(field->isFocused());
    Input::InjectText("ab<b>");
    app.Step();
    EXPECT_EQ(field->text(), "ab<b>");
    Input::InjectKeyPress(KeyCode::Backspace);
    app.Step();
    EXPECT_EQ(field->text(), "ab<b");
    Input::InjectKeyPress(KeyCode::Return);
    // Two frames let the key press and its release both play out. The edit still ends just once.
    app.StepFrames(2);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"ab<b"}));
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Builder b(*GameObject::Find("Canvas"));
    // Spans x from 600 to 800 around the canvas centre, while the field covers -300 to 300, so a
    // tap here cannot land on the field.
    b.Image("Backdrop").Size(200, 200).Pos(700, 0);
    EventSystem::Tap(field->gameObject());
    ASSERT_TRUE(field->isFocused());
    testing_support::LogCapture logs;  // a plain image takes no click: the tap warns
    EventSystem::Tap(&b.node());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
