/*
 * Splits the text at spaces and adds one word per timer tick to the label. The first word shows at
 * once, and the last tick puts the untouched Content in place of the built-up text.
 */
#include "game/ui/UITypeWriter.h"

#include "game/ui/UILabel.h"

namespace {
constexpr const char* kStep = "AddCharacter";
}

void UITypeWriter::Start() {
    if (AutoStart) StartEffect();
}

void UITypeWriter::Init(const std::string& content, float duration) {
    Content = content;
    Duration = duration;
}

void UITypeWriter::StartEffect() {
    if (Duration <= 0.0f) {
        FinishEffect();
        return;
    }
    Words.clear();
    std::size_t from = 0;
    for (;;) {
        // Two spaces in a row give an empty word, and an empty Content gives one, so Words is
        // never empty and the division below has no zero.
        std::size_t at = Content.find(' ', from);
        Words.push_back(Content.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    IsFinished = false;
    wordIndex = 0;
    curStr.clear();
    CancelInvoke(kStep);
    // Four words over 3 seconds give 3 / (1.5 * 4) = 0.5 seconds a word.
    const double interval = Duration / (1.5 * static_cast<double>(Words.size()));
    AddCharacter();
    if (!IsFinished) InvokeRepeating(kStep, interval, interval, [this] { AddCharacter(); });
}

void UITypeWriter::AddCharacter() {
    // The last word is not appended: its turn shows the whole Content, which also removes the
    // leading space of curStr.
    if (wordIndex >= static_cast<int>(Words.size()) - 1) {
        FinishEffect();
        return;
    }
    curStr += " " + Words[static_cast<std::size_t>(wordIndex)];
    ++wordIndex;
    if (Label) Label->SetText(curStr);
}

void UITypeWriter::FinishEffect() {
    IsFinished = true;
    if (Label) Label->SetText(Content);
    wordIndex = 0;
    curStr.clear();
    CancelInvoke(kStep);
}
