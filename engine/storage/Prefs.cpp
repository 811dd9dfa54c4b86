#include "engine/storage/Prefs.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {

const char* TypeName(PrefsType type) {
    switch (type) {
        case PrefsType::Int:
            return "an integer";
        case PrefsType::Float:
            return "a float";
        case PrefsType::String:
            return "a text";
    }
    return "an unknown kind of value";
}

// Resets a statement when the call using it ends, so no read keeps the
// database locked or a transaction open.
struct Reset {
    sqlite3_stmt* stmt;
    ~Reset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The smallest text greater than every text starting with prefix; empty
// when there is none (the prefix is all 0xFF bytes, or empty).
std::string PrefixEnd(std::string_view prefix) {
    std::string end(prefix);
    while (!end.empty()) {
        unsigned char last = static_cast<unsigned char>(end.back());
        if (last != 0xFF) {
            end.back() = static_cast<char>(last + 1);
            return end;
        }
        end.pop_back();
    }
    return end;
}

}  // namespace

struct Prefs::Row {
    PrefsType type = PrefsType::Int;
    bool known = true;
    bool null = false;
    std::int64_t i = 0;
    double d = 0.0;
    std::string s;
};

Prefs::Prefs(PrefsStore& store, std::string table) : store_(store), table_(std::move(table)) {}

Prefs::~Prefs() {
    Finalize();
}

Prefs& Prefs::Protected() {
    return PrefsStore::Current().Protected();
}
Prefs& Prefs::Plain() {
    return PrefsStore::Current().Plain();
}

void Prefs::Finalize() {
    for (sqlite3_stmt** stmt : {&get_, &set_, &delete_, &deleteAll_, &range_, &from_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
}

bool Prefs::Prepare(std::string& reason) {
    Finalize();
    // The table name is one of two constants, never outside input.
    const std::string sql[] = {
        fmt::format("SELECT type, value FROM {} WHERE key = ?1", table_),
        fmt::format("INSERT INTO {}(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET "
                    "type = excluded.type, value = excluded.value",
                    table_),
        fmt::format("DELETE FROM {} WHERE key = ?1", table_),
        fmt::format("DELETE FROM {}", table_),
        fmt::format("SELECT key FROM {} WHERE key >= ?1 AND key < ?2 ORDER BY key", table_),
        fmt::format("SELECT key FROM {} WHERE key >= ?1 ORDER BY key", table_),
    };
    sqlite3_stmt** targets[] = {&get_, &set_, &delete_, &deleteAll_, &range_, &from_};
    for (std::size_t k = 0; k < std::size(targets); ++k) {
        if (sqlite3_prepare_v3(store_.db_, sql[k].c_str(), -1, SQLITE_PREPARE_PERSISTENT, targets[k],
                               nullptr) != SQLITE_OK) {
            reason = fmt::format("table {}: {}", table_, sqlite3_errmsg(store_.db_));
            Finalize();
            return false;
        }
    }
    return true;
}

bool Prefs::Read(std::string_view key, Row& row) const {
    Reset reset{get_};
    BindText(get_, 1, key);
    int rc = sqlite3_step(get_);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        store_.Fail(fmt::format("reading {} key \"{}\"", table_, key));
        return false;
    }
    int type = sqlite3_column_int(get_, 0);
    row.known = type >= 1 && type <= 3;
    row.type = static_cast<PrefsType>(type);
    row.null = sqlite3_column_type(get_, 1) == SQLITE_NULL;
    switch (row.type) {
        case PrefsType::Int:
            row.i = sqlite3_column_int64(get_, 1);
            break;
        case PrefsType::Float:
            row.d = sqlite3_column_double(get_, 1);
            break;
        case PrefsType::String: {
            const unsigned char* text = sqlite3_column_text(get_, 1);
            int size = sqlite3_column_bytes(get_, 1);
            row.s.assign(text ? reinterpret_cast<const char*>(text) : "", static_cast<std::size_t>(size));
            break;
        }
    }
    return true;
}

void Prefs::Mismatch(std::string_view key, PrefsType wanted, PrefsType stored) const {
    LogWarning(fmt::format("Store {}: {} key \"{}\" holds {}, read as {}; the default is used",
                           store_.Path().string(), table_, key, TypeName(stored), TypeName(wanted)));
}

bool Prefs::HasKey(std::string_view key) const {
    Row row;
    return Read(key, row);
}

std::optional<PrefsType> Prefs::TypeOf(std::string_view key) const {
    Row row;
    if (!Read(key, row) || !row.known) return std::nullopt;
    return row.type;
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    Row row;
    if (!Read(key, row)) return defaultValue;
    if (!row.known || row.type != PrefsType::Int) {
        Mismatch(key, PrefsType::Int, row.type);
        return defaultValue;
    }
    return static_cast<std::int32_t>(row.i);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    Row row;
    if (!Read(key, row)) return defaultValue;
    if (!row.known || row.type != PrefsType::Float) {
        Mismatch(key, PrefsType::Float, row.type);
        return defaultValue;
    }
    // SQLite keeps a NaN as NULL.
    return row.null ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(row.d);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    Row row;
    if (!Read(key, row)) return std::string(defaultValue);
    if (!row.known || row.type != PrefsType::String) {
        Mismatch(key, PrefsType::String, row.type);
        return std::string(defaultValue);
    }
    return std::move(row.s);
}

bool Prefs::Write(std::string_view key, PrefsType type, std::int64_t i, double d, std::string_view s) {
    if (!store_.WritesAllowed("writing", table_, key)) return false;
    Reset reset{set_};
    BindText(set_, 1, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(type));
    switch (type) {
        case PrefsType::Int:
            sqlite3_bind_int64(set_, 3, i);
            break;
        case PrefsType::Float:
            sqlite3_bind_double(set_, 3, d);
            break;
        case PrefsType::String:
            BindText(set_, 3, s);
            break;
    }
    if (sqlite3_step(set_) != SQLITE_DONE) {
        store_.Fail(fmt::format("writing {} key \"{}\"", table_, key));
        return false;
    }
    return true;
}

bool Prefs::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, PrefsType::Int, value, 0, {});
}

bool Prefs::SetFloat(std::string_view key, float value) {
    return Write(key, PrefsType::Float, 0, value, {});
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, PrefsType::String, 0, 0, value);
}

bool Prefs::DeleteKey(std::string_view key) {
    if (!store_.WritesAllowed("deleting", table_, key)) return false;
    Reset reset{delete_};
    BindText(delete_, 1, key);
    if (sqlite3_step(delete_) != SQLITE_DONE) {
        store_.Fail(fmt::format("deleting {} key \"{}\"", table_, key));
        return false;
    }
    return true;
}

bool Prefs::DeleteAll() {
    if (!store_.WritesAllowed("emptying", table_, {})) return false;
    Reset reset{deleteAll_};
    if (sqlite3_step(deleteAll_) != SQLITE_DONE) {
        store_.Fail(fmt::format("emptying {}", table_));
        return false;
    }
    return true;
}

std::vector<std::string> Prefs::KeysWithPrefix(std::string_view prefix) const {
    std::string end = PrefixEnd(prefix);
    sqlite3_stmt* stmt = end.empty() ? from_ : range_;
    Reset reset{stmt};
    BindText(stmt, 1, prefix);
    if (!end.empty()) BindText(stmt, 2, end);
    std::vector<std::string> keys;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        keys.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                          static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    }
    if (rc != SQLITE_DONE) store_.Fail(fmt::format("listing {} keys", table_));
    return keys;
}

bool Prefs::Flush() {
    bool ok = !store_.failedSinceFlush_;
    store_.failedSinceFlush_ = false;
    return ok;
}

}  // namespace engine
