#pragma once

#include <string>
#include <vector>

#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

namespace engine::ui {

// A text label. With richText (the default) the string's colour, bold,
// italic and size tags style runs of it (RichText); without it the string is
// shown verbatim. Fonts and measuring belong to the renderer.
class Text : public Graphic {
  public:
    enum class Overflow { Wrap, Overflow, Truncate, Shrink };

    Text() = default;

    // The string as set, tags included.
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // What is shown without styling: tags removed when richText is on, the
    // string itself when off.
    std::string plainText() const;
    // Runs to draw (a single unstyled run holding the whole text when richText is off).
    std::vector<TextRun> runs() const;

    bool richText() const { return richText_; }
    void SetRichText(bool v);
    int fontSize() const { return fontSize_; }
    // Values below 1 are refused with a warning.
    void SetFontSize(int size);
    Align alignment() const { return alignment_; }
    void SetAlignment(Align a);
    bool bold() const { return bold_; }
    void SetBold(bool v);
    bool italic() const { return italic_; }
    void SetItalic(bool v);
    Overflow overflow() const { return overflow_; }
    void SetOverflow(Overflow o);
    // Font name for the renderer; empty: the default font.
    const std::string& font() const { return font_; }
    void SetFont(std::string name);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);

  private:
    std::string text_;
    std::string font_;
    bool richText_ = true;
    int fontSize_ = 32;
    Align alignment_ = TopLeft;
    bool bold_ = false;
    bool italic_ = false;
    Overflow overflow_ = Overflow::Wrap;
    float lineSpacing_ = 1.0f;
};

}  // namespace engine::ui
