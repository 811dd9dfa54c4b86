#include "game/data/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using nlohmann::json;

namespace {

std::string Text(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

// A text as a JSON string, byte for byte as nlohmann writes it: ASCII is
// escaped here; a text with other bytes (which nlohmann checks as UTF-8) is
// left to nlohmann.
void JsonText::AppendString(std::string& out, const std::string& text) {
    // One pass sizes the result, the next writes it in place (long texts,
    // such as a saved list inside a queue entry, are mostly escapes).
    std::size_t extra = 0;
    for (unsigned char c : text) {
        if (c >= 0x80) {
            out += Text(json(text));
            return;
        }
        if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t')
            extra += 1;
        else if (c < 0x20)
            extra += 5;
    }
    const std::size_t at = out.size();
    out.resize(at + text.size() + extra + 2);
    char* w = out.data() + at;
    *w++ = '"';
    if (extra == 0) {
        w = std::copy(text.begin(), text.end(), w);
    } else {
        static constexpr char kHex[] = "0123456789abcdef";
        for (unsigned char c : text) {
            char escape = 0;
            switch (c) {
                case '"':
                    escape = '"';
                    break;
                case '\\':
                    escape = '\\';
                    break;
                case '\b':
                    escape = 'b';
                    break;
                case '\f':
                    escape = 'f';
                    break;
                case '\n':
                    escape = 'n';
                    break;
                case '\r':
                    escape = 'r';
                    break;
                case '\t':
                    escape = 't';
                    break;
                default:
                    if (c >= 0x20) {
                        *w++ = static_cast<char>(c);
                        continue;
                    }
                    *w++ = '\\';
                    *w++ = 'u';
                    *w++ = '0';
                    *w++ = '0';
                    *w++ = kHex[c >> 4];
                    *w++ = kHex[c & 15];
                    continue;
            }
            *w++ = '\\';
            *w++ = escape;
        }
    }
    *w = '"';
}

void JsonText::AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    double shortest = 0.0;
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, shortest);
    // The number writer nlohmann's dump itself uses for a double.
    char* end = nlohmann::detail::to_chars(text, text + sizeof text, shortest);
    out.append(text, end);
}

// A value as nlohmann writes it; integers without a detour.
void JsonText::AppendValue(std::string& out, const json& value) {
    if (value.is_number_integer()) {
        char digits[24];
        auto end = value.is_number_unsigned()
                       ? std::to_chars(digits, digits + sizeof digits, value.get<std::uint64_t>()).ptr
                       : std::to_chars(digits, digits + sizeof digits, value.get<std::int64_t>()).ptr;
        out.append(digits, end);
    } else if (value.is_string()) {
        AppendString(out, value.get_ref<const std::string&>());
    } else {
        out += Text(value);
    }
}

void JsonText::AppendInt(std::string& out, std::int64_t value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

namespace {

template <typename T, typename One>
void AppendArray(std::string& out, const std::vector<T>& values, One one) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        one(out, values[i]);
    }
    out += ']';
}

}  // namespace

void JsonText::AppendStrings(std::string& out, const std::vector<std::string>& texts) {
    AppendArray(out, texts, AppendString);
}

void JsonText::AppendInts(std::string& out, const std::vector<std::int64_t>& values) {
    AppendArray(out, values, AppendInt);
}
