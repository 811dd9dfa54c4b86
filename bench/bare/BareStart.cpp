// The baseline of the start-up goals: the least a start must do, as a bare
// program. It opens the store (SQLite in WAL mode with the store's checks
// and table shape, reading every saved row) and parses every JSON file of
// the assets folder, then exits.
// usage: bare_start STORE_FILE ASSETS_DIR
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "bare_start: %s\n", what.c_str());
    return 1;
}

bool Exec(sqlite3* db, const char* sql, long long* rows = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        if (rows) ++*rows;
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: bare_start STORE_FILE ASSETS_DIR");
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return Fail(std::string("cannot open ") + argv[1]);
    long long rows = 0;
    for (const char* sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA quick_check",
          "CREATE TABLE IF NOT EXISTS protected (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
          " WITHOUT ROWID",
          "CREATE TABLE IF NOT EXISTS plain (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
          " WITHOUT ROWID"})
        if (!Exec(db, sql)) return Fail(std::string("store: ") + sqlite3_errmsg(db));
    if (!Exec(db, "SELECT key, type, value FROM protected", &rows) ||
        !Exec(db, "SELECT key, type, value FROM plain", &rows))
        return Fail(std::string("store: ") + sqlite3_errmsg(db));
    sqlite3_close(db);

    std::size_t files = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(argv[2], ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (nlohmann::json::parse(text.str(), nullptr, false).is_discarded())
            return Fail("not JSON: " + it->path().string());
        ++files;
    }
    if (ec) return Fail(std::string("assets: ") + ec.message());
    std::printf("%lld rows, %zu JSON files\n", rows, files);
    return files > 0 ? 0 : Fail("no JSON file in the assets folder");
}
