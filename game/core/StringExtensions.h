#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/config/enums/EnumTraits.h"

// Text helpers shared by every subsystem: code names to enumeration members,
// "PREFIX_CONTENT" code names, and cached small-number texts.
class StringExtensions {
  public:
    // The member named by the text, ignoring case (a member's number also
    // parses); NONE when the text names no member.
    template <TableEnumWithNone T>
    static T ToEnum(std::string_view text) {
        return EnumParse<T>(text);
    }

    // The text before the first "_"; empty when there is none.
    static std::string GetPrefix(std::string_view text);
    // The text after the first "_"; empty when there is none.
    static std::string GetContent(std::string_view text);

    // The localized format with "{0}", "{1}" ... replaced by the arguments in
    // order (every occurrence; a slot without an argument stays as it is).
    static std::string FillFormat(std::string format, std::initializer_list<std::string_view> args);

    // Decimal text of the value; 0..199 come from a cache built once.
    static std::string ToStringLookup(int value);
};
