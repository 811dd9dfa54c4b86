#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/TextRun.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// What a Text looks like before its runs restyle it.
struct TextStyle {
    std::string font;        // empty: the default face
    float fontSize = 32.0f;  // layout units
    float pixelsPerUnit = 1.0f;
    bool bold = false;
    bool italic = false;
    Color color = Color::white();
};

// A stretch of one font and colour, placed in pixels from the block's top-left (y down).
struct TextPiece {
    TTF_Font* font = nullptr;  // nullptr: no font could be opened (drawn as a bar)
    std::string text;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Color color;
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    float width = 0.0f;   // widest line, pixels
    float height = 0.0f;  // all lines, pixels
};

// Breaks styled runs into lines: at '\n', and before a word (or any
// character of a fallback-font script, which has no spaces) that would
// cross maxWidth pixels (<= 0: never). Each character takes the primary
// face when it has the glyph, else the fallback face. Lines are aligned
// inside boxWidth pixels: 0 left, 1 centre, 2 right.
class TextLayout {
  public:
    static TextBlock Layout(const std::vector<ui::TextRun>& runs, const TextStyle& base, float maxWidth,
                            float boxWidth, int hAlign, float lineSpacing);
};

}  // namespace engine::sdl
