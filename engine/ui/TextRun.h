#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine::ui {

// A stretch of text with one style, as parsed from rich-text tags. Unset
// colour and size mean the Text component's own.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextRun&) const = default;
};

}  // namespace engine::ui
