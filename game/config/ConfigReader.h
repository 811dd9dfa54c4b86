#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/config/ConfigColor.h"
#include "game/config/ConfigError.h"
#include "game/config/enums/EnumTraits.h"

// Reading authored tables. One ConfigReader per table file collects every
// fault with its file, row and field, so a broken table reports all of its
// faults at once; ConfigObject is one JSON object of that file (the table
// itself or one of its rows) with typed field readers.
//
// A table class plugs in with
//     static std::unique_ptr<X> Load(ConfigObject& root);   // read fields
//     void Validate(ConfigReader& reader) const;             // cross-field checks
// and is loaded with LoadConfigTable<X> / LoadConfigTableFile<X> below.
// Readers never throw on bad data: they record the fault and hand back a
// default, and the loader returns null when the file had any fault.

class ConfigReader {
  public:
    explicit ConfigReader(std::string file);

    // The file name used in messages ("HeroSystemConfig.json").
    const std::string& File() const { return file_; }

    void Error(std::string row, std::string field, std::string reason);
    // Not fatal (an unknown field, say); logged when the table loads.
    void Warning(std::string row, std::string field, std::string reason);

    const std::vector<ConfigError>& Errors() const { return errors_; }
    const std::vector<ConfigError>& Warnings() const { return warnings_; }
    bool HasErrors() const { return !errors_.empty(); }

    // Reads and parses a JSON file; a missing file or bad JSON is recorded
    // (with line and column) and gives nullopt.
    std::optional<nlohmann::json> ParseFile(const std::filesystem::path& path);
    // Parses JSON text, as ParseFile.
    std::optional<nlohmann::json> ParseText(std::string_view text);

    // "ListHeroes[3]", or "ListHeroes[3].MainAttack[0]" under a parent row.
    static std::string RowName(std::string_view parentRow, std::string_view list, std::size_t index);
    // "ListHeroes[3].MainAttack" / "MainAttack" at the top.
    static std::string ChildName(std::string_view parentRow, std::string_view field);

  private:
    std::string file_;
    std::vector<ConfigError> errors_;
    std::vector<ConfigError> warnings_;
};

// Value conversion from JSON, one specialisation per field type. Read gives
// false (and leaves `out` alone) on a wrong type or value.
template <typename T>
struct ConfigValue;

template <>
struct ConfigValue<bool> {
    static bool Read(const nlohmann::json& j, bool& out);
    static std::string Expected() { return "true or false"; }
};
template <>
struct ConfigValue<std::int32_t> {
    static bool Read(const nlohmann::json& j, std::int32_t& out);
    static std::string Expected() { return "a 32-bit integer"; }
};
template <>
struct ConfigValue<std::int64_t> {
    static bool Read(const nlohmann::json& j, std::int64_t& out);
    static std::string Expected() { return "a 64-bit integer"; }
};
template <>
struct ConfigValue<float> {
    static bool Read(const nlohmann::json& j, float& out);
    static std::string Expected() { return "a number"; }
};
template <>
struct ConfigValue<double> {
    static bool Read(const nlohmann::json& j, double& out);
    static std::string Expected() { return "a number"; }
};
template <>
struct ConfigValue<std::string> {
    static bool Read(const nlohmann::json& j, std::string& out);
    static std::string Expected() { return "a text"; }
};
template <>
struct ConfigValue<ConfigColor> {
    static bool Read(const nlohmann::json& j, ConfigColor& out);
    static std::string Expected() { return "a colour ([r, g, b(, a)] of 0..1 or \"#RRGGBB(AA)\")"; }
};
// Enumerations: the member name (any case) or the member's number.
template <TableEnum E>
struct ConfigValue<E> {
    static bool Read(const nlohmann::json& j, E& out) {
        if (j.is_string()) return EnumTryParse<E>(j.get_ref<const std::string&>(), out);
        std::int64_t v = 0;
        if (!ConfigValue<std::int64_t>::Read(j, v) || !EnumIsDefined<E>(v)) return false;
        out = static_cast<E>(v);
        return true;
    }
    static std::string Expected() { return "a " + std::string(EnumTypeName<E>()) + " member name or number"; }
};
// Nested arrays (an array of int arrays, say).
template <typename T>
struct ConfigValue<std::vector<T>> {
    static bool Read(const nlohmann::json& j, std::vector<T>& out) {
        if (!j.is_array()) return false;
        std::vector<T> items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!ConfigValue<T>::Read(j[i], items[i])) return false;
        out = std::move(items);
        return true;
    }
    static std::string Expected() { return "an array of " + ConfigValue<T>::Expected(); }
};

// A short form of a JSON value for messages: "\"FOO\"", "12.5", "[...]".
std::string ConfigDescribe(const nlohmann::json& j);

class ConfigObject {
  public:
    // `node` may be null or not an object: the object then reads as empty
    // (the fault is reported by whoever made it).
    ConfigObject(ConfigReader& reader, const nlohmann::json* node, std::string row);

    ConfigReader& Reader() const { return *reader_; }
    // Row path of this object ("" for the table itself).
    const std::string& Row() const { return row_; }
    bool IsObject() const { return node_ != nullptr && node_->is_object(); }
    bool Has(std::string_view key) const;
    // The raw member (marked as read), or null when absent or JSON null.
    const nlohmann::json* Raw(std::string_view key);

    // Required field: a fault when missing or of the wrong type; gives T{}.
    template <typename T>
    T Get(std::string_view key) {
        T out{};
        if (const nlohmann::json* j = Require(key)) ReadValue(*j, key, out);
        return out;
    }
    // Optional field: `fallback` when absent; a fault when of the wrong type.
    template <typename T>
    T Get(std::string_view key, T fallback) {
        if (const nlohmann::json* j = Raw(key)) ReadValue(*j, key, fallback);
        return fallback;
    }
    // Required array (it may be empty; use RequireNotEmpty where a lookup
    // needs entries). A bad entry is named "Key[i]".
    template <typename T>
    std::vector<T> GetArray(std::string_view key) {
        const nlohmann::json* j = Require(key);
        return j ? ReadArray<T>(*j, key) : std::vector<T>{};
    }
    // Optional array: `fallback` when absent.
    template <typename T>
    std::vector<T> GetArray(std::string_view key, std::vector<T> fallback) {
        const nlohmann::json* j = Raw(key);
        return j ? ReadArray<T>(*j, key) : std::move(fallback);
    }
    // A record's field table: one line per field, the member's type choosing
    // the reader (an array member reads entry by entry, each bad entry named
    // "Key[i]"), as SavedFields does for saved data.
    //     row.Field("Rarity", h.Rarity);                           // required
    //     row.Field("TeamBuffStat", h.TeamBuffStat, STAT_TYPE::NONE);  // optional
    // Required: a fault when missing, and the member becomes T{}.
    template <typename T>
    void Field(std::string_view key, T& member) {
        member = Get<T>(key);
    }
    template <typename T>
    void Field(std::string_view key, std::vector<T>& member) {
        member = GetArray<T>(key);
    }
    // Optional: the fallback when absent.
    template <typename T>
    void Field(std::string_view key, T& member, std::type_identity_t<T> fallback) {
        member = Get<T>(key, std::move(fallback));
    }
    template <typename T>
    void Field(std::string_view key, std::vector<T>& member, std::type_identity_t<std::vector<T>> fallback) {
        member = GetArray<T>(key, std::move(fallback));
    }
    // Reward code names (members of RESOURCE, HERO or BUFF), each checked.
    std::string GetRewardCode(std::string_view key);
    std::vector<std::string> GetRewardCodes(std::string_view key);

    // Required list of row objects; `parse(ConfigObject&)` reads one row
    // (named "Key[i]") and returns it. Unknown fields of a row are warned of.
    template <typename Fn>
    auto GetRows(std::string_view key, Fn&& parse) {
        const nlohmann::json* j = Require(key);
        return ReadRows(j, key, parse);
    }
    // Optional list of rows: empty when absent.
    template <typename Fn>
    auto GetRowsOptional(std::string_view key, Fn&& parse) {
        const nlohmann::json* j = Raw(key);
        return ReadRows(j, key, parse);
    }
    // Required nested object (row "Key"); `parse(ConfigObject&)` reads it.
    template <typename Fn>
    auto GetObject(std::string_view key, Fn&& parse) {
        const nlohmann::json* j = Require(key);
        if (j && !j->is_object()) {
            Error(std::string(key), "expected an object, got " + ConfigDescribe(*j));
            j = nullptr;
        }
        ConfigObject child(*reader_, j, ConfigReader::ChildName(row_, key));
        auto out = parse(child);
        child.CheckKnownKeys();
        return out;
    }

    // Faults found by a loader's own checks, at this row.
    void Error(std::string field, std::string reason) const;
    void Warning(std::string field, std::string reason) const;
    // A fault when `size` is 0: "must not be empty".
    bool RequireNotEmpty(std::string_view field, std::size_t size) const;
    // Warns of every field of this object that nothing has read.
    void CheckKnownKeys() const;

  private:
    const nlohmann::json* Require(std::string_view key);
    void MarkRead(std::string_view key);

    template <typename T>
    bool ReadValue(const nlohmann::json& j, std::string_view field, T& out) {
        if (ConfigValue<T>::Read(j, out)) return true;
        Error(std::string(field), "expected " + ConfigValue<T>::Expected() + ", got " + ConfigDescribe(j));
        return false;
    }
    template <typename T>
    std::vector<T> ReadArray(const nlohmann::json& j, std::string_view key) {
        std::vector<T> out;
        if (!j.is_array()) {
            Error(std::string(key),
                  "expected an array of " + ConfigValue<T>::Expected() + ", got " + ConfigDescribe(j));
            return out;
        }
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            ReadValue(j[i], std::string(key) + "[" + std::to_string(i) + "]", out[i]);
        return out;
    }
    template <typename Fn>
    auto ReadRows(const nlohmann::json* j, std::string_view key, Fn& parse) {
        using Row = std::decay_t<std::invoke_result_t<Fn&, ConfigObject&>>;
        std::vector<Row> out;
        if (!j) return out;
        if (!j->is_array()) {
            Error(std::string(key), "expected an array of rows, got " + ConfigDescribe(*j));
            return out;
        }
        out.reserve(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            const nlohmann::json& item = (*j)[i];
            std::string name = ConfigReader::RowName(row_, key, i);
            if (!item.is_object())
                reader_->Error(name, "", "expected an object, got " + ConfigDescribe(item));
            ConfigObject child(*reader_, item.is_object() ? &item : nullptr, std::move(name));
            out.push_back(parse(child));
            child.CheckKnownKeys();
        }
        return out;
    }

    ConfigReader* reader_;
    const nlohmann::json* node_;
    std::string row_;
    std::vector<std::string> read_;
};

// True when the text is a member name of HERO, RESOURCE or BUFF other than
// NONE: the code names that reward arrays hold.
bool IsRewardCodeName(std::string_view code);

template <typename X>
concept ConfigTableClass = requires(ConfigObject& root, const X& table, ConfigReader& reader) {
    { X::Load(root) } -> std::same_as<std::unique_ptr<X>>;
    table.Validate(reader);
};

// Loads one table from parsed JSON: the root must be an object; then Load
// and the unknown-field check; then, when those found no fault, Validate
// (so Validate may rely on what Load checked). Null when the reader
// recorded any fault during this load.
template <ConfigTableClass X>
std::unique_ptr<X> LoadConfigTable(const nlohmann::json& doc, ConfigReader& reader) {
    std::size_t before = reader.Errors().size();
    if (!doc.is_object()) {
        reader.Error("", "", "expected a JSON object at the top, got " + ConfigDescribe(doc));
        return nullptr;
    }
    ConfigObject root(reader, &doc, "");
    std::unique_ptr<X> table = X::Load(root);
    root.CheckKnownKeys();
    if (table && reader.Errors().size() == before) table->Validate(reader);
    if (!table && reader.Errors().size() == before) reader.Error("", "", "the table could not be built");
    if (reader.Errors().size() != before) return nullptr;
    return table;
}

// As LoadConfigTable, from a file.
template <ConfigTableClass X>
std::unique_ptr<X> LoadConfigTableFile(const std::filesystem::path& path, ConfigReader& reader) {
    std::optional<nlohmann::json> doc = reader.ParseFile(path);
    if (!doc) return nullptr;
    return LoadConfigTable<X>(*doc, reader);
}
