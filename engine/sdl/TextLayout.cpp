/*
 * Turns styled runs into placed text pieces. Layout picks a font for each character and gathers
 * characters into atoms, roughly a word with its trailing blanks, which it hands to Builder.
 * Builder wraps atoms into lines and joins neighbours of equal look. Finish then sets the
 * positions, since a line's alignment and baseline are known only when it is complete.
 */
#include "engine/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Utf8.h"

namespace engine::sdl {

namespace {

// A line being filled: width is also where the next piece starts, while ascent and skip are the
// largest among its fonts.
struct Line {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
    int ascent = 0;
    int skip = 0;
};

int Measure(TTF_Font* font, const std::string& text, int px) {
    // Without a font the width is estimated at 0.55 of the pixel size per character: 10 characters
    // at 20 px give 110.
    if (!font) return static_cast<int>(ui::utf8::Count(text) * px * 0.55f);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

bool AllSpaces(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

class Builder {
  public:
    Builder(float maxWidth, int basePx, TTF_Font* baseFont) : maxWidth_(maxWidth) {
        // The base font's metrics are the minimum for a line, so an empty one still takes up
        // height.
        SetMetrics(line_, baseFont, basePx);
        basePx_ = basePx;
        baseFont_ = baseFont;
    }

    void Atom(TTF_Font* font, int px, const std::string& text, Color color) {
        if (text.empty()) return;
        std::string trimmed = text;
        while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.pop_back();
        // Trailing blanks are left out of the wrap test. With a limit of 100 and a line at 60, a
        // word of 38 stays even if its blank brings the line to 105.
        const float w = static_cast<float>(Measure(font, trimmed, px));
        // An atom wider than the limit is not split: on an empty line it is placed whole and
        // sticks out.
        if (maxWidth_ > 0.0f && !line_.pieces.empty() && line_.width + w > maxWidth_) NewLine();
        if (line_.pieces.empty() && AllSpaces(text)) return;  // no leading blanks on a wrapped line
        // Comes after the possible wrap, so a tall font raises the line that receives the atom and
        // not the one before.
        SetMetrics(line_, font, px);
        if (!line_.pieces.empty()) {
            TextPiece& last = line_.pieces.back();
            // Pieces without a font are told apart by height, the only trace of their size.
            if (last.font == font && last.color == color && (font || last.height == static_cast<float>(px))) {
                last.text += text;
                // The joined text is measured afresh, since kerning can make it differ from the
                // sum of its parts.
                last.width = static_cast<float>(Measure(font, last.text, px));
                line_.width = last.x + last.width;
                return;
            }
        }
        TextPiece p;
        p.font = font;
        p.text = text;
        p.x = line_.width;
        p.width = static_cast<float>(Measure(font, text, px));
        p.height = font ? static_cast<float>(TTF_FontHeight(font)) : static_cast<float>(px);
        p.color = color;
        line_.width = p.x + p.width;
        line_.pieces.push_back(std::move(p));
    }

    void NewLine() {
        lines_.push_back(std::move(line_));
        line_ = Line{};
        SetMetrics(line_, baseFont_, basePx_);
    }

    TextBlock Finish(float boxWidth, int hAlign, float lineSpacing) {
        lines_.push_back(std::move(line_));
        TextBlock block;
        float y = 0.0f;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            Line& l = lines_[i];
            block.width = std::max(block.width, l.width);
            const float box = boxWidth > 0.0f ? boxWidth : l.width;
            // In a box of 200 a line of 120 moves by 40 when centred and by 80 when right-aligned.
            // Without a box width the line is its own box and does not move.
            const float dx = hAlign == 1 ? (box - l.width) * 0.5f : hAlign == 2 ? box - l.width : 0.0f;
            for (TextPiece& p : l.pieces) {
                const int ascent = p.font ? TTF_FontAscent(p.font) : static_cast<int>(p.height);
                p.x += dx;
                // Puts all pieces of a line on one baseline: with a line ascent of 30, a piece of
                // ascent 20 starts 10 lower.
                p.y = y + static_cast<float>(l.ascent - ascent);
                block.pieces.push_back(std::move(p));
            }
            const float skip = static_cast<float>(l.skip);
            // Spacing scales the steps between lines but not the last line: three lines with skip
            // 20 and spacing 1.5 give 30 + 30 + 20 = 80.
            y += i + 1 < lines_.size() ? skip * lineSpacing : skip;
        }
        block.height = y;
        return block;
    }

  private:
    static void SetMetrics(Line& l, TTF_Font* font, int px) {
        l.ascent = std::max(l.ascent, font ? TTF_FontAscent(font) : px);
        l.skip = std::max(l.skip, font ? TTF_FontLineSkip(font) : static_cast<int>(px * 1.2f));
    }

    float maxWidth_;
    int basePx_ = 0;
    TTF_Font* baseFont_ = nullptr;
    Line line_;
    std::vector<Line> lines_;
};

}  // namespace

TextBlock TextLayout::Layout(const std::vector<ui::TextRun>& runs, const TextStyle& base, float maxWidth,
                             float boxWidth, int hAlign, float lineSpacing) {
    FontLibrary& fonts = FontLibrary::Instance();
    auto pxOf = [&](float size) {
        // Size 32 at 2 pixels per unit gives 64; 200 at the same scale would give 400 and is cut
        // to 256.
        return std::clamp(static_cast<int>(std::lround(size * base.pixelsPerUnit)), 4, 256);
    };
    const int basePx = pxOf(base.fontSize);
    Builder b(maxWidth, basePx, fonts.Primary(base.font, basePx, base.bold, base.italic));
    for (const ui::TextRun& run : runs) {
        const int px = pxOf(run.size ? static_cast<float>(*run.size) : base.fontSize);
        const bool bold = base.bold || run.bold;
        const bool italic = base.italic || run.italic;
        // A tagged colour still fades with the Text's own alpha.
        const Color color = run.color ? run.color->WithAlpha(run.color->a * base.color.a) : base.color;
        TTF_Font* primary = fonts.Primary(base.font, px, bold, italic);
        TTF_Font* fallback = nullptr;
        // The fallback face is looked up at most once per run, and only when the primary lacks a
        // glyph.
        bool fallbackLooked = false;

        std::string atom;
        TTF_Font* atomFont = nullptr;
        bool atomHasSpace = false;
        auto flush = [&] {
            b.Atom(atomFont, px, atom, color);
            atom.clear();
            atomHasSpace = false;
        };
        ui::utf8::ForEach(run.text, [&](char32_t cp, std::string_view bytes) {
            if (cp == '\n') {
                flush();
                b.NewLine();
                return;
            }
            // Dropped so that "\r\n" makes a single line break.
            if (cp == '\r') return;
            TTF_Font* f = primary;
            const bool space = cp == ' ' || cp == '\t';
            if (!space && primary && !FontLibrary::Provides(primary, cp)) {
                if (!fallbackLooked) {
                    fallback = fonts.Fallback(px, bold, italic);
                    fallbackLooked = true;
                }
                // When neither face has the glyph, the character stays with the primary one.
                if (FontLibrary::Provides(fallback, cp)) f = fallback;
            }
            if (space && !atom.empty()) f = atomFont;  // a blank belongs to the word before it
            // An atom ends when the font changes, when a word follows a blank ("a b" gives "a "
            // and "b"), and before each non-blank fallback character. The null test matters when
            // no font opened: f and fallback are then both null, and every character would become
            // its own atom.
            const bool breakHere = !atom.empty() && (f != atomFont || (atomHasSpace && !space) ||
                                                     (f == fallback && f != nullptr && !space));
            if (breakHere) flush();
            atomFont = f;
            atom.append(bytes);
            atomHasSpace = atomHasSpace || space;
        });
        // Atoms do not span runs, so a line may also wrap where the style changes inside a word.
        flush();
    }
    return b.Finish(boxWidth, hAlign, lineSpacing);
}

}  // namespace engine::sdl
