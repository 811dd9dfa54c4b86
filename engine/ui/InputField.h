#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// A single-line text entry. The text is kept exactly as typed (UTF-8): no
// tag, escape or format is interpreted; the display text component has rich
// text switched off so tags show as typed. Control characters are dropped.
// The character limit counts characters (code points), not bytes; 0 means
// no limit. A click focuses the field (it becomes the selected object); while
// focused it takes Input::inputString() each frame, Backspace deletes the
// last character, Return ends the edit (onEndEdit) and unfocuses it.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric, Password };

    InputField() = default;

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text (filtered by content type, cut to the limit); raises
    // onValueChanged when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    int characterLimit() const { return characterLimit_; }
    // Negative values read as 0; the current text is cut to the new limit.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType t);

    // The component showing the text (its text is the display form: the text,
    // or one '*' per character for passwords).
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    // Shown while the text is empty.
    Text* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Text* t);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Typing, as the frame loop feeds it: appends text / deletes one character.
    void Append(std::string_view typed);
    void Backspace();

    // Number of characters (code points) of a UTF-8 text.
    static int CharacterCount(std::string_view utf8);

    void OnPointerClick(PointerEventData& e) override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    std::string Filter(std::string_view in) const;
    void Assign(std::string value, bool notify);
    void UpdateDisplay();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Text> placeholder_;
    bool focused_ = false;
};

}  // namespace engine::ui
