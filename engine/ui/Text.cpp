/*
 * Stores a label's text and style settings, calling Touch after each accepted change. The markup
 * is kept in text_ as written and parsed again on each call of runs or plainText, so switching
 * rich text on or off loses nothing.
 */
#include "engine/ui/Text.h"

#include "engine/platform/Log.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Touch();
}

std::string Text::plainText() const {
    return richText_ ? RichText::Strip(text_) : text_;
}

std::vector<TextRun> Text::runs() const {
    if (richText_) return RichText::Parse(text_);
    if (text_.empty()) return {};
    // Without rich text the tags stay visible characters in a single run that sets no colour or
    // size of its own.
    return {TextRun{text_, std::nullopt, std::nullopt, false, false}};
}

void Text::SetRichText(bool v) {
    richText_ = v;
    Touch();
}

void Text::SetFontSize(int size) {
    if (size < 1) {
        Logf(LogLevel::Warning, "Text '{}': font size {} refused", name(), size);
        return;
    }
    fontSize_ = size;
    Touch();
}

void Text::SetAlignment(Align a) {
    alignment_ = a;
    Touch();
}

void Text::SetBold(bool v) {
    bold_ = v;
    Touch();
}

void Text::SetItalic(bool v) {
    italic_ = v;
    Touch();
}

void Text::SetOverflow(Overflow o) {
    overflow_ = o;
    Touch();
}

void Text::SetFont(std::string name) {
    font_ = std::move(name);
    Touch();
}

void Text::SetLineSpacing(float v) {
    lineSpacing_ = v;
    Touch();
}

}  // namespace engine::ui
