/*
 * Turns text with simple markup tags into runs of equally styled text. Parse walks the input once
 * and hands each '<' to TryTag, which either changes the stack of open tags and reports where to
 * go on, or leaves the character to be kept as literal text. After each accepted tag the style is
 * worked out afresh from the whole stack, so closing a tag brings back whatever the outer tags
 * set. Strip is built on Parse, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace engine::ui {

namespace {
enum class TagKind { Color, Bold, Italic, Size };

// One tag that is still open. color means something only for Color and size only for Size; StyleOf
// reads them by kind.
struct Open {
    TagKind kind;
    Color color;
    int size = 0;
};

std::string Lower(std::string_view s) {
    // tolower is undefined for negative values other than EOF, so each char goes through unsigned
    // char first; bytes above 127 would otherwise be a problem where char is signed.
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool KindOf(std::string_view name, TagKind* out) {
    if (name == "color")
        *out = TagKind::Color;
    else if (name == "b")
        *out = TagKind::Bold;
    else if (name == "i")
        *out = TagKind::Italic;
    else if (name == "size")
        *out = TagKind::Size;
    else
        return false;
    return true;
}

std::string_view Unquote(std::string_view v) {
    // The size test keeps a lone quote from counting as both ends, which would make size() - 2
    // wrap around. Quotes that don't match leave the value as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The style the open tags give, innermost colour and size winning.
TextRun StyleOf(const std::vector<Open>& stack) {
    TextRun r;
    // The stack runs from outermost to innermost, so a later colour or size overwrites an earlier
    // one: inside <size=20><size=30> the run gets 30, and after one </size> it gets 20 again.
    for (const Open& o : stack) {
        switch (o.kind) {
            case TagKind::Color:
                r.color = o.color;
                break;
            case TagKind::Bold:
                r.bold = true;
                break;
            case TagKind::Italic:
                r.italic = true;
                break;
            case TagKind::Size:
                r.size = o.size;
                break;
        }
    }
    return r;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

// Tries to read a tag at text[i] == '<'; on success applies it to the stack
// and returns the index past '>'; on failure returns i.
std::size_t TryTag(std::string_view text, std::size_t i, std::vector<Open>& stack) {
    const std::size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) return i;
    std::string_view body = text.substr(i + 1, close - i - 1);
    // A second '<' before the '>' means this one opens no tag. In "a < b <i>x</i>" the first '<'
    // stays literal, and the scan still reaches <i> and accepts it.
    if (body.empty() || body.find('<') != std::string_view::npos) return i;
    if (body.front() == '/') {
        TagKind kind;
        if (!KindOf(Lower(body.substr(1)), &kind)) return i;
        // With <b><i>x</b> the closer meets Italic on top, so "</b>" stays in the text and both
        // tags remain open.
        if (stack.empty() || stack.back().kind != kind) return i;  // must close the innermost tag
        stack.pop_back();
        return close + 1;
    }
    const std::size_t eq = body.find('=');
    // Without '=' eq is npos, and substr then yields the whole body as the name.
    const std::string name = Lower(body.substr(0, eq));
    TagKind kind;
    if (!KindOf(name, &kind)) return i;
    Open o{kind, Color{}, 0};
    if (kind == TagKind::Bold || kind == TagKind::Italic) {
        if (eq != std::string_view::npos) return i;
    } else {
        if (eq == std::string_view::npos) return i;
        std::string_view value = Unquote(body.substr(eq + 1));
        if (kind == TagKind::Color) {
            if (!RichText::ParseColor(value, &o.color)) return i;
        } else {
            int n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole value must be a number: "12px" stops short of the end and is refused, as
            // is a number too large for int.
            if (ec != std::errc() || p != value.data() + value.size() || n < 1 || n > 1000) return i;
            o.size = n;
        }
    }
    // The stack is touched only after every check has passed, so a refused tag leaves no trace.
    stack.push_back(o);
    return close + 1;
}
}  // namespace

bool RichText::ParseColor(std::string_view value, Color* out) {
    if (value.empty()) return false;
    if (value.front() == '#') {
        // The length is checked first so that short forms such as "#RGB" never reach TryParseHtml.
        if (value.size() != 7 && value.size() != 9) return false;
        // A string_view need not end in a null character, so a copy supplies the one c_str()
        // needs.
        std::string s(value);
        Color c;
        if (!Color::TryParseHtml(s.c_str(), &c)) return false;
        // out may be null when the caller only wants to know whether the value is valid; on
        // failure it is left untouched.
        if (out) *out = c;
        return true;
    }
    static const std::array<std::pair<std::string_view, Color>, 16> kNamed = {{
        {"red", Color(1, 0, 0)},
        {"green", Color(0, 0.5f, 0)},
        {"blue", Color(0, 0, 1)},
        {"white", Color(1, 1, 1)},
        {"black", Color(0, 0, 0)},
        {"yellow", Color(1, 1, 0)},
        {"cyan", Color(0, 1, 1)},
        {"magenta", Color(1, 0, 1)},
        {"orange", Color(1, 0.647f, 0)},
        {"grey", Color(0.5f, 0.5f, 0.5f)},
        {"gray", Color(0.5f, 0.5f, 0.5f)},
        {"purple", Color(0.5f, 0, 0.5f)},
        {"brown", Color(0.647f, 0.165f, 0.165f)},
        {"lime", Color(0, 1, 0)},
        {"clear", Color(0, 0, 0, 0)},
        {"silver", Color(0.75f, 0.75f, 0.75f)},
    }};
    const std::string lower = Lower(value);
    for (const auto& [n, c] : kNamed)
        if (n == lower) {
            if (out) *out = c;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Open> stack;
    TextRun current;
    auto flush = [&] {
        if (current.text.empty()) return;
        // A tag pair around nothing would otherwise split equal text: "a<b></b>c" gives one run
        // "ac", not two plain ones.
        if (!runs.empty() && SameStyle(runs.back(), current))
            runs.back().text += current.text;
        else
            runs.push_back(current);
        current.text.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t next = TryTag(text, i, stack);
            if (next != i) {
                flush();  // the text so far keeps the style it was written in
                // This replaces all of current, its text included, so the flush has to come first.
                current = StyleOf(stack);
                i = next;
                continue;
            }
        }
        current.text += text[i];
        ++i;
    }
    // Text after the last tag has not been stored yet.
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace engine::ui
