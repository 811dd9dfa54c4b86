#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine::ui {

// The rich-text subset the game writes: <color=#RRGGBB[AA]> or
// <color=name>, <b>, <i>, <size=N>, each closed by its </tag>; tags nest.
// Anything else that looks like a tag (unknown names, bad values, a closer
// with no opener, an unterminated '<') is kept as literal text, so player
// text can never change the styling of what follows it by accident. Tags
// left open end with the text.
class RichText {
  public:
    // Runs of equal style, in order; adjacent runs always differ in style and
    // empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view text);
    // The text without the recognised tags (what Parse's runs concatenate to).
    static std::string Strip(std::string_view text);
    // A colour by tag value: "#RGB" is not accepted; "#RRGGBB", "#RRGGBBAA"
    // and the names red, green, blue, white, black, yellow, cyan, magenta,
    // orange, grey/gray, purple, brown, lime, clear.
    static bool ParseColor(std::string_view value, Color* out);
};

}  // namespace engine::ui
