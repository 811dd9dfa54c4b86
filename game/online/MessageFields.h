#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/DataField.h"

// The field kinds of the backend's messages. Absent texts, lists and maps
// travel as null.
using KorvaText = std::optional<std::string>;
using KorvaTextList = std::optional<std::vector<std::string>>;
using KorvaTextMap = std::optional<std::map<std::string, std::string>>;
using KorvaDataMap = std::optional<std::map<std::string, DataField>>;
// Any JSON value (a map text -> any is an object or null).
using KorvaAny = nlohmann::json;

// Declares a message's fields once: F(type, name, default) per field, then
// KORVA_FIELDS(LIST) inside the class gives the members and the walk over
// them that writes and reads them under their exact names.
#define KORVA_DECLARE_FIELD(type, name, dflt) type name = dflt;
#define KORVA_WALK_FIELD(type, name, dflt) f(#name, name);
#define KORVA_FIELDS(LIST)                   \
    LIST(KORVA_DECLARE_FIELD)                \
    template <class F>                       \
    void Walk([[maybe_unused]] F& f) {       \
        LIST(KORVA_WALK_FIELD)               \
    }                                        \
    template <class F>                       \
    void Walk([[maybe_unused]] F& f) const { \
        LIST(KORVA_WALK_FIELD)               \
    }

template <class T, class = void>
struct KorvaIsRecord : std::false_type {};
template <class T>
struct KorvaIsRecord<T, std::void_t<decltype(std::declval<T&>().Walk(std::declval<int&>()))>>
    : std::true_type {};

// Writes the walked fields into a JSON object.
struct KorvaFieldWriter {
    nlohmann::json& out;

    template <class T>
    void operator()(const char* name, const T& value) {
        out[name] = Value(value);
    }

    template <class T>
    static nlohmann::json Value(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (KorvaIsRecord<T>::value) {
            nlohmann::json j = nlohmann::json::object();
            KorvaFieldWriter w{j};
            value.Walk(w);
            return j;
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return value ? Value(*value) : nlohmann::json(nullptr);
        } else if constexpr (requires {
                                 value.begin();
                                 typename T::mapped_type;
                             } &&
                             !std::is_same_v<T, nlohmann::json>) {
            nlohmann::json j = nlohmann::json::object();
            for (const auto& [k, v] : value) j[KeyText(k)] = Value(v);
            return j;
        } else if constexpr (requires {
                                 value.begin();
                                 typename T::value_type;
                             } &&
                             !std::is_same_v<T, std::string> && !std::is_same_v<T, nlohmann::json>) {
            nlohmann::json j = nlohmann::json::array();
            for (const auto& v : value) j.push_back(Value(v));
            return j;
        } else {
            return nlohmann::json(value);
        }
    }

    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>)
            return key;
        else
            return std::to_string(static_cast<long long>(key));
    }
};

// Reads the walked fields from a JSON object without throwing: a member of
// the wrong kind, a number out of range or an over-long text is a fault
// (the first is kept in `fault`) and leaves the field at its default; an
// absent or null member leaves it too.
struct KorvaFieldReader {
    // Longest text accepted in a named field (names, ids, messages); the
    // values inside data maps are the store's own and are not cut.
    static constexpr std::size_t kMaxText = 16 * 1024;

    const nlohmann::json& in;
    std::string fault;
    std::string path;

    template <class T>
    void operator()(const char* name, T& value) {
        auto it = in.find(name);
        if (it == in.end() || it->is_null()) return;
        Read(*it, value, path + name);
    }

    template <class T>
    void Read(const nlohmann::json& j, T& value, const std::string& where) {
        if (!fault.empty()) return;
        if constexpr (std::is_same_v<T, nlohmann::json>) {
            value = j;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return Fault(where, "is not a boolean");
            value = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            Read(j, raw, where);
            value = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return Fault(where, "is not a whole number");
            auto v = j.get<std::int64_t>();
            if (j.is_number_unsigned() && j.get<std::uint64_t>() > std::uint64_t(INT64_MAX))
                return Fault(where, "is out of range");
            if (v < std::numeric_limits<T>::min() ||
                v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                return Fault(where, "is out of range");
            value = static_cast<T>(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return Fault(where, "is not a number");
            value = j.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return Fault(where, "is not a text");
            if (j.get_ref<const std::string&>().size() > kMaxText) return Fault(where, "is too long");
            value = j.get<std::string>();
        } else if constexpr (std::is_same_v<T, DataField>) {
            try {
                value = j.get<DataField>();
            } catch (const nlohmann::json::exception&) {
                Fault(where, "is not a {Key, Val} change");
            }
        } else if constexpr (KorvaIsRecord<T>::value) {
            if (!j.is_object()) return Fault(where, "is not an object");
            KorvaFieldReader inner{j, {}, where + "."};
            value.Walk(inner);
            if (!inner.fault.empty()) fault = inner.fault;
        } else if constexpr (requires {
                                 value.emplace();
                                 value.reset();
                             }) {
            if (j.is_null()) return value.reset();
            typename T::value_type v{};
            Read(j, v, where);
            if (fault.empty()) value = std::move(v);
        } else if constexpr (requires { typename T::mapped_type; }) {
            if (!j.is_object()) return Fault(where, "is not an object");
            T out;
            for (const auto& [k, v] : j.items()) {
                typename T::mapped_type m{};
                Read(v, m, where + "." + k);
                if (!fault.empty()) return;
                if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                    out.emplace(k, std::move(m));
                } else {
                    try {
                        out.emplace(static_cast<typename T::key_type>(std::stoll(k)), std::move(m));
                    } catch (const std::exception&) {
                        return Fault(where + "." + k, "is not a numeric key");
                    }
                }
            }
            value = std::move(out);
        } else {
            if (!j.is_array()) return Fault(where, "is not a list");
            T out;
            for (const auto& v : j) {
                typename T::value_type e{};
                Read(v, e, where + "[]");
                if (!fault.empty()) return;
                out.push_back(std::move(e));
            }
            value = std::move(out);
        }
    }

    void Fault(const std::string& where, const char* what) {
        if (fault.empty()) fault = where + " " + what;
    }
};

// A message or record as its JSON object.
template <class T>
nlohmann::json KorvaToJson(const T& value) {
    return KorvaFieldWriter::Value(value);
}

// A message or record read from a JSON object (T = nlohmann::json takes
// any value as it is); nullopt with *fault set when
// it is not an object or a field is of the wrong kind.
template <class T>
std::optional<T> KorvaFromJson(const nlohmann::json& j, std::string* fault = nullptr) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        return j;
    } else {
        if (!j.is_object()) {
            if (fault) *fault = "the body is not an object";
            return std::nullopt;
        }
        T value{};
        KorvaFieldReader reader{j, {}, {}};
        value.Walk(reader);
        if (!reader.fault.empty()) {
            if (fault) *fault = reader.fault;
            return std::nullopt;
        }
        return value;
    }
}
