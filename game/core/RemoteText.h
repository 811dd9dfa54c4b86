#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Texts that come from outside the game (server mail, other players' names,
// group names, the player's own typing) before they are shown or sent.
class RemoteText {
  public:
    RemoteText() = delete;

    // Longest nickname, in characters.
    static constexpr int kNameMax = 16;

    // Valid UTF-8 only (bad bytes dropped), control characters dropped, at
    // most maxChars characters ("..." marks a cut). Shown as plain text.
    static std::string Plain(std::string_view text, int maxChars);
    // The nickname the player typed, trimmed: nullopt when it is empty, longer
    // than kNameMax characters, not valid UTF-8, or holds a control character
    // or markup ('<', '>').
    static std::optional<std::string> CleanName(std::string_view typed);
};
