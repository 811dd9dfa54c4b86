#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "ConfigTableFixture.h"
#include "game/config/ConfigReader.h"

// Small authored tables of the live-feature tests, in tests/fixtures/config/live/.
inline std::filesystem::path LiveFixturePath(std::string_view file) {
    const char* root = std::getenv("MS_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests" / "fixtures" / "config" / "live" /
           std::string(file);
}

inline nlohmann::json ReadLiveFixture(std::string_view file) {
    std::ifstream in(LiveFixturePath(file));
    EXPECT_TRUE(in.good()) << "missing fixture " << file;
    return nlohmann::json::parse(in);
}

template <typename X>
LoadedTable<X> LoadLiveFixture(std::string_view file) {
    return LoadedTable<X>(std::string(file), ReadLiveFixture(file));
}

// One broken copy of a fixture: what to change, and the row and field the
// refusal must name.
struct BrokenCase {
    std::string name;
    void (*breakIt)(nlohmann::json&);
    std::string row;
    std::string field;
};

// Every case must be refused (no table) with its row and field named.
template <typename X>
void ExpectRefused(std::string_view file, const std::vector<BrokenCase>& cases) {
    for (const BrokenCase& c : cases) {
        nlohmann::json doc = ReadLiveFixture(file);
        c.breakIt(doc);
        LoadedTable<X> loaded{std::string(file), doc};
        EXPECT_EQ(loaded.table, nullptr) << c.name;
        EXPECT_TRUE(loaded.HasError(c.row, c.field))
            << c.name << ": expected a fault at " << c.row << "." << c.field << ", got\n"
            << loaded.Faults();
    }
}
