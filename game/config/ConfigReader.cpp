/*
 * Turns the JSON text of one table into typed values, and records what is wrong with it as
 * messages that name file, row and field. Text goes through the parser into a JSON tree; a
 * ConfigObject then looks up a key in one node of that tree, and the ConfigValue readers convert
 * what it finds. Faults from all these steps end up in the one ConfigReader, while the object adds
 * its row path. Each object also remembers the keys asked for, so CheckKnownKeys has to run after
 * the fields were read. Objects hold plain pointers to the reader and the JSON node, so both must
 * outlive them.
 */
#include "game/config/ConfigReader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/config/enums/BUFF.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/RESOURCE.h"

using nlohmann::json;

ConfigReader::ConfigReader(std::string file) : file_(std::move(file)) {}

// Entries are only ever appended. LoadConfigTable compares the number of errors before and after a
// load, so dropping one in between could let a faulty table through.
void ConfigReader::Error(std::string row, std::string field, std::string reason) {
    errors_.emplace_back(file_, std::move(row), std::move(field), std::move(reason));
}

// Kept apart from errors_, so a warning does not make LoadConfigTable return null.
void ConfigReader::Warning(std::string row, std::string field, std::string reason) {
    warnings_.emplace_back(file_, std::move(row), std::move(field), std::move(reason));
}

namespace {

// Line and column (from 1) of a byte offset, for parse messages.
std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < text.size() && i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

}  // namespace

std::optional<json> ConfigReader::ParseFile(const std::filesystem::path& path) {
    std::error_code ec;
    // With the error_code overload a failing file system query gives false instead of throwing. A
    // directory is refused here too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        Error("", "", "file not found (" + path.string() + ")");
        return std::nullopt;
    }
    // Binary mode keeps line endings as they are in the file, so parser offsets match its bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Error("", "", "cannot open " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseText(text.str());
}

std::optional<json> ConfigReader::ParseText(std::string_view text) {
    // parse_error derives from json::exception, so its handler has to come first or the exact byte
    // position would be lost.
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        auto [line, column] = LineColumn(text, e.byte);
        std::string what = e.what();
        // nlohmann's message repeats the position; keep its description.
        std::size_t cut = what.find("error: ");
        // 7 is the length of "error: ".
        std::string detail = cut == std::string::npos ? what : what.substr(cut + 7);
        Error("", "",
              "not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                  detail);
        return std::nullopt;
    } catch (const json::exception& e) {
        // A number too large for a double (1e400): nlohmann gives the token, not the place.
        std::string what = e.what();
        std::size_t cut = what.find("] ");
        // Skips the bracketed exception id at the start of the message.
        std::string detail = cut == std::string::npos ? what : what.substr(cut + 2);
        std::string where;
        if (std::size_t open = detail.find('\''), close = detail.rfind('\'');
            open != std::string::npos && close > open) {
            if (std::size_t at = text.find(detail.substr(open + 1, close - open - 1));
                at != std::string_view::npos) {
                // `at` counts from 0 and LineColumn expects an offset from 1.
                auto [line, column] = LineColumn(text, at + 1);
                where = " at line " + std::to_string(line) + ", column " + std::to_string(column);
            }
        }
        Error("", "", "not valid JSON" + where + ": " + detail);
        return std::nullopt;
    }
}

std::string ConfigReader::RowName(std::string_view parentRow, std::string_view list, std::size_t index) {
    return ChildName(parentRow, list) + "[" + std::to_string(index) + "]";
}

std::string ConfigReader::ChildName(std::string_view parentRow, std::string_view field) {
    std::string out(parentRow);
    if (!out.empty()) out += '.';
    out += field;
    return out;
}

// ---- values -----------------------------------------------------------------

bool ConfigValue<bool>::Read(const json& j, bool& out) {
    // 0, 1 and "true" are refused; only the JSON literals pass.
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

namespace {

// Integers may be written as integral floats (1e6); fractions are refused.
template <typename I>
bool ReadInteger(const json& j, I& out) {
    // This test must come first: is_number_integer is also true for unsigned values, and one above
    // the int64 maximum would turn negative when read as int64. For a 32-bit field, 3000000000 is
    // above 2147483647 and is refused.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
        out = static_cast<I>(v);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // 2^63 as a double is the first value that no longer fits int64.
        constexpr double kLimit = 9223372036854775808.0;
        // The range is checked before the cast, because converting a double that does not fit
        // int64 is undefined. -2^63 itself fits, hence the strict comparison. 1e6 passes as
        // 1000000; 1.5 differs from its truncation 1 and fails.
        if (!std::isfinite(d) || d != std::trunc(d) || d >= kLimit || d < -kLimit) return false;
        auto v = static_cast<std::int64_t>(d);
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max()) return false;
        out = static_cast<I>(v);
        return true;
    }
    return false;
}

}  // namespace

bool ConfigValue<std::int32_t>::Read(const json& j, std::int32_t& out) {
    return ReadInteger(j, out);
}
bool ConfigValue<std::int64_t>::Read(const json& j, std::int64_t& out) {
    return ReadInteger(j, out);
}

bool ConfigValue<double>::Read(const json& j, double& out) {
    if (!j.is_number()) return false;
    // Integers are accepted as well; beyond 2^53 they may be rounded.
    double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool ConfigValue<float>::Read(const json& j, float& out) {
    double d = 0;
    if (!ConfigValue<double>::Read(j, d)) return false;
    // A value such as 1e39 is a finite double but above the float maximum of about 3.4e38, so it
    // is refused before the cast.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ConfigValue<std::string>::Read(const json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

namespace {

// Maps hex digits to 0..1 and writes `out` only on success: "FF" is 15 * 16 + 15 = 255 and gives
// 1.0, "80" is 128 and gives about 0.502. The caller passes exactly two digits.
bool HexByte(std::string_view s, float& out) {
    int v = 0;
    for (char c : s) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        v = v * 16 + d;
    }
    out = static_cast<float>(v) / 255.0f;
    return true;
}

}  // namespace

bool ConfigValue<ConfigColor>::Read(const json& j, ConfigColor& out) {
    // Filled locally so that a bad channel leaves `out` untouched. When alpha is left out, c.a
    // keeps the default of ConfigColor.
    ConfigColor c;
    if (j.is_string()) {
        std::string_view s = j.get_ref<const std::string&>();
        // The length is tested first, which keeps s[0] and the substr calls below in range.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        if (!HexByte(s.substr(1, 2), c.r) || !HexByte(s.substr(3, 2), c.g) || !HexByte(s.substr(5, 2), c.b))
            return false;
        if (s.size() == 9 && !HexByte(s.substr(7, 2), c.a)) return false;
        out = c;
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    // The size check above limits the index to the four channels.
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!ConfigValue<float>::Read(j[i], *channels[i]) || *channels[i] < 0.0f || *channels[i] > 1.0f)
            return false;
    }
    out = c;
    return true;
}

std::string ConfigDescribe(const json& j) {
    if (j.is_array()) return j.empty() ? "[]" : "an array";
    if (j.is_object()) return "an object";
    std::string text = j.dump();
    // 57 characters plus the dots make 60, the longest text returned uncut.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// ---- objects ----------------------------------------------------------------

ConfigObject::ConfigObject(ConfigReader& reader, const json* node, std::string row)
    : reader_(&reader), node_(node), row_(std::move(row)) {}

// JSON null counts as absent, as in Raw, but asking here does not mark the key as read.
bool ConfigObject::Has(std::string_view key) const {
    if (!IsObject()) return false;
    auto it = node_->find(key);
    return it != node_->end() && !it->is_null();
}

void ConfigObject::MarkRead(std::string_view key) {
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
}

const json* ConfigObject::Raw(std::string_view key) {
    // Marked before the lookup, so a key present with a null value is still known to
    // CheckKnownKeys.
    MarkRead(key);
    if (!IsObject()) return nullptr;
    auto it = node_->find(key);
    if (it == node_->end() || it->is_null()) return nullptr;
    return &*it;
}

const json* ConfigObject::Require(std::string_view key) {
    const json* j = Raw(key);
    // A row that is not an object was reported already; don't add one fault per field.
    if (!j && IsObject()) Error(std::string(key), "missing required field");
    return j;
}

std::string ConfigObject::GetRewardCode(std::string_view key) {
    // Get has already reported a missing or non-text value, so the name check below runs only for
    // real text and adds no second fault.
    std::string code = Get<std::string>(key);
    if (Has(key) && Raw(key)->is_string() && !IsRewardCodeName(code))
        Error(std::string(key), "\"" + code + "\" is not a RESOURCE, HERO or BUFF member name");
    return code;
}

std::vector<std::string> ConfigObject::GetRewardCodes(std::string_view key) {
    std::vector<std::string> codes = GetArray<std::string>(key);
    // ReadArray keeps one entry per JSON element, bad ones included, so codes[i] and (*j)[i]
    // belong together.
    const json* j = Raw(key);
    for (std::size_t i = 0; j && j->is_array() && i < codes.size(); ++i) {
        if ((*j)[i].is_string() && !IsRewardCodeName(codes[i]))
            Error(std::string(key) + "[" + std::to_string(i) + "]",
                  "\"" + codes[i] + "\" is not a RESOURCE, HERO or BUFF member name");
    }
    return codes;
}

void ConfigObject::Error(std::string field, std::string reason) const {
    reader_->Error(row_, std::move(field), std::move(reason));
}

void ConfigObject::Warning(std::string field, std::string reason) const {
    reader_->Warning(row_, std::move(field), std::move(reason));
}

bool ConfigObject::RequireNotEmpty(std::string_view field, std::size_t size) const {
    if (size > 0) return true;
    Error(std::string(field), "must not be empty");
    return false;
}

// A key that a loader reads only under some condition is warned of whenever that condition did not
// hold.
void ConfigObject::CheckKnownKeys() const {
    if (!IsObject()) return;
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
            Warning(it.key(), "unknown field, ignored");
    }
}

namespace {

// Exact member name (the reward code form is the NAME as spelled), not NONE or TOTAL.
template <TableEnum E>
bool IsMemberName(std::string_view code) {
    // The comparison is case-sensitive, unlike the enum fields, which accept any case.
    for (const EnumEntry& e : EnumEntries<E>()) {
        if (e.name != code) continue;
        return e.name != "NONE" && e.name != "TOTAL";
    }
    return false;
}

}  // namespace

// One match among the three enumerations is enough, and the result does not tell which one it was.
bool IsRewardCodeName(std::string_view code) {
    return IsMemberName<HERO>(code) || IsMemberName<RESOURCE>(code) || IsMemberName<BUFF>(code);
}
