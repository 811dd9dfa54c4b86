/*
 * Holds the edited text, mirrors it into the display and placeholder texts, and reports changes.
 * Set and typed text passes through Filter() and then Assign(), the one place that stores it.
 * While focused, Update() takes the frame's text and keys from Input, until Return, disabling or a
 * loss of interactability ends the edit and fires onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

int InputField::CharacterCount(std::string_view text) {
    return utf8::Count(text);
}

std::string InputField::Filter(std::string_view in) const {
    int dropped = 0;
    const std::string clean = utf8::Sanitize(in, &dropped);
    if (dropped > 0)
        Logf(LogLevel::Warning, "InputField '{}': {} invalid UTF-8 bytes dropped", name(), dropped);
    std::string out;
    utf8::ForEach(clean, [&](char32_t cp, std::string_view bytes) {
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) return;  // control characters
        switch (contentType_) {
            case ContentType::IntegerNumber:
                // A minus counts only as the first kept character: "a-5-2" becomes "-52".
                if ((cp >= '0' && cp <= '9') || (cp == '-' && out.empty())) out.append(bytes);
                return;
            case ContentType::Alphanumeric:
                if ((cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'))
                    out.append(bytes);
                return;
            case ContentType::Standard:
            case ContentType::Password:
                out.append(bytes);
                return;
        }
    });
    // The limit counts code points, not bytes, and applies after unwanted characters are gone, so
    // those use up no room. Zero means no limit.
    if (characterLimit_ > 0) out.resize(utf8::PrefixBytes(out, characterLimit_));
    return out;
}

void InputField::Assign(std::string value, bool notify) {
    if (value == text_) {
        // The display is refreshed even for an equal value, but listeners are not called, for
        // example when a letter typed into an integer field is filtered out.
        UpdateDisplay();
        return;
    }
    text_ = std::move(value);
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view text) {
    Assign(Filter(text), true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(Filter(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    // The present text is filtered again, so a lower limit cuts it at once and notifies.
    Assign(Filter(text_), true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    Assign(Filter(text_), true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    if (t) t->SetRichText(false);  // what was typed shows as typed
    UpdateDisplay();
}

void InputField::SetPlaceholder(Text* t) {
    placeholder_ = t;
    UpdateDisplay();
}

void InputField::UpdateDisplay() {
    if (Text* t = textComponent()) {
        t->SetRichText(false);
        // One asterisk per code point, so a two-byte letter shows as one.
        t->SetText(contentType_ == ContentType::Password
                       ? std::string(static_cast<std::size_t>(utf8::Count(text_)), '*')
                       : text_);
    }
    if (Text* p = placeholder()) p->SetEnabled(text_.empty());
}

void InputField::Append(std::string_view typed) {
    if (typed.empty()) return;
    std::string joined = text_;
    joined.append(typed);
    // Filtering the joined text lets the limit and the minus rule see what is already there: with
    // limit 5, "abcd" plus "xyz" gives "abcdx".
    Assign(Filter(joined), true);
}

void InputField::Backspace() {
    if (text_.empty()) return;
    const int n = utf8::Count(text_);
    // Cuts a whole code point, never part of its bytes.
    Assign(text_.substr(0, utf8::PrefixBytes(text_, n - 1)), true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so a nested call from a handler returns at once and
    // onEndEdit fires once.
    focused_ = false;
    // Deselects only if this object is still selected, leaving another field's selection alone.
    if (EventSystem* es = EventSystem::current())
        if (es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Typed text goes in first, so characters arriving in the same frame as Return are part of the
    // onEndEdit value.
    if (!Input::inputString().empty()) Append(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field still ends the edit and fires onEndEdit.
    if (focused_) DeactivateInputField();
}

}  // namespace engine::ui
