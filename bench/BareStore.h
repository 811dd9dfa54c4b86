#pragma once

// The baseline of the store goals: bare SQLite on a file of its own with the
// store's table shape, WAL and the same sync level, one prepared upsert.

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/PrefsStore.h"

class BareStore {
  public:
    // The file must not hold the table yet, as CREATE TABLE has no IF NOT EXISTS and would abort.
    // The upsert is prepared last because SQLite checks table and column names while compiling it.
    BareStore(const std::filesystem::path& file, engine::PrefsSync sync) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) std::abort();
        Exec("PRAGMA journal_mode=WAL");
        Exec(sync == engine::PrefsSync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        Exec(
            "CREATE TABLE protected (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
            "ROWID");
        if (sqlite3_prepare_v2(
                db_,
                "INSERT INTO protected(key, type, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) DO "
                "UPDATE SET type = excluded.type, value = excluded.value",
                -1, &upsert_, nullptr) != SQLITE_OK)
            std::abort();
    }
    ~BareStore() {
        // The statement goes first: sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    }
    void UpsertInt(const std::string& key, std::int64_t value) {
        Bind(key, 1);
        sqlite3_bind_int64(upsert_, 3, value);
        Step();
    }
    void UpsertText(const std::string& key, const std::string& value) {
        Bind(key, 3);
        // SQLITE_STATIC makes no copy, so the caller's string must live until Step has run, which
        // it does within this call.
        sqlite3_bind_text(upsert_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        Step();
    }
    void UpsertFloat(const std::string& key, double value) {
        Bind(key, 2);
        sqlite3_bind_double(upsert_, 3, value);
        Step();
    }

  private:
    void Bind(const std::string& key, int type) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, type);
    }
    // Commits on its own unless a caller has opened a transaction through Exec. The reset lets the
    // next Bind succeed; old bindings survive it, but each upsert overwrites all three.
    void Step() {
        if (sqlite3_step(upsert_) != SQLITE_DONE) std::abort();
        sqlite3_reset(upsert_);
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};
