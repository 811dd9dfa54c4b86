#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ConfigTableFixture.h"
#include "game/config/ConfigReader.h"

// Small authored tables of the campaign and production tests, in
// tests/fixtures/config/campaign/; the shipped tables are in assets/config/.
inline std::filesystem::path CampaignSourceDir() {
    return ConfigTestSourceDir();
}

inline nlohmann::json ReadCampaignJson(const std::filesystem::path& path) {
    return ReadConfigTestJson(path);
}

inline nlohmann::json CampaignFixture(std::string_view file) {
    return ReadCampaignJson(CampaignSourceDir() / "tests" / "fixtures" / "config" / "campaign" /
                            std::string(file));
}

inline nlohmann::json ShippedTable(std::string_view file) {
    return ReadCampaignJson(CampaignSourceDir() / "assets" / "config" / std::string(file));
}

template <typename X>
using CheckedTable = LoadedTable<X>;

// Only the fields of a partial fixture (duplicate rows, missing members),
// for the lookups; the fixture must read without faults.
template <typename X>
std::unique_ptr<X> LoadFields(const nlohmann::json& doc) {
    ConfigReader reader("fixture.json");
    ConfigObject root(reader, &doc, "");
    std::unique_ptr<X> table = X::Load(root);
    EXPECT_FALSE(reader.HasErrors()) << (reader.HasErrors() ? reader.Errors().front().Message() : "");
    return table;
}

// Every broken copy must be refused with its row and field named.
struct BrokenTableCase {
    std::string name;
    void (*breakIt)(nlohmann::json&);
    std::string row;
    std::string field;
};

template <typename X>
void ExpectEachRefused(std::string_view file, const nlohmann::json& good,
                       std::initializer_list<BrokenTableCase> cases) {
    for (const BrokenTableCase& c : cases) {
        nlohmann::json doc = good;
        c.breakIt(doc);
        CheckedTable<X> loaded(std::string(file), doc);
        EXPECT_EQ(loaded.table, nullptr) << c.name;
        EXPECT_TRUE(loaded.HasError(c.row, c.field))
            << c.name << ": expected a fault at '" << c.row << "' / '" << c.field << "', got\n"
            << loaded.Faults();
    }
}
