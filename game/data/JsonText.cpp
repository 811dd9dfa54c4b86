#include "game/data/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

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
    for (unsigned char c : text) {
        if (c >= 0x80) {
            out += Text(json(text));
            return;
        }
    }
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    const char* run = text.data();
    const char* end = text.data() + text.size();
    for (const char* p = run; p != end; ++p) {
        auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(run, p);
        run = p + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", c);
                out += hex;
            }
        }
    }
    out.append(run, end);
    out += '"';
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
