/*
 * Filters text one character at a time after sanitizing its UTF-8. Plain drops what it can't show
 * and shortens the rest, while CleanName refuses the whole input on a fault and alters only the
 * outer spaces.
 */
#include "game/core/RemoteText.h"

#include "engine/ui/Utf8.h"

namespace {

bool Control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

bool Space(char32_t c) {
    return c == ' ' || c == 0x3000 || c == 0xA0;
}

}  // namespace

std::string RemoteText::Plain(std::string_view text, int maxChars) {
    const std::string valid = engine::ui::utf8::Sanitize(text);
    std::string out;
    int count = 0;
    bool cut = false;
    engine::ui::utf8::ForEach(valid, [&](char32_t c, std::string_view bytes) {
        if (cut || Control(c)) return;
        // Only a further printable character gets here, so text of exactly maxChars is not marked
        // as cut.
        if (count == maxChars) {
            cut = true;
            return;
        }
        out.append(bytes);
        ++count;
    });
    // With maxChars 10, a longer text keeps 7 characters plus the dots; at 3 or less it is cut
    // without a mark.
    if (cut && maxChars > 3) {
        out.resize(engine::ui::utf8::PrefixBytes(out, maxChars - 3));
        out += "...";
    }
    return out;
}

std::optional<std::string> RemoteText::CleanName(std::string_view typed) {
    int dropped = 0;
    const std::string valid = engine::ui::utf8::Sanitize(typed, &dropped);
    if (dropped > 0) return std::nullopt;
    bool bad = false;
    std::string inner;
    std::string pendingSpace;
    int count = 0;
    int pendingCount = 0;
    engine::ui::utf8::ForEach(valid, [&](char32_t c, std::string_view bytes) {
        if (Control(c) || c == '<' || c == '>') bad = true;
        if (Space(c)) {
            if (!inner.empty()) {
                pendingSpace.append(bytes);
                ++pendingCount;
            }
            return;
        }
        // Held-back spaces are written and counted only once another character follows, so inner
        // ones stay and trailing ones vanish.
        inner += pendingSpace;
        count += pendingCount;
        pendingSpace.clear();
        pendingCount = 0;
        inner.append(bytes);
        ++count;
    });
    if (bad || inner.empty() || count > kNameMax) return std::nullopt;
    return inner;
}
