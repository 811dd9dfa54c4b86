#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/config/ConfigReader.h"

// The source tree (tests run from it; MS_SOURCE_DIR says so under CTest).
inline std::filesystem::path ConfigTestSourceDir() {
    const char* root = std::getenv("MS_SOURCE_DIR");
    return root ? std::filesystem::path(root) : std::filesystem::current_path();
}

// A JSON file, or an empty object (and a failed expectation) when missing.
inline nlohmann::json ReadConfigTestJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "missing " << path;
    return in.good() ? nlohmann::json::parse(in) : nlohmann::json::object();
}

// A table loaded from JSON as the start-up loads it (fields, then
// validation); the reader keeps the faults.
template <typename X>
struct LoadedTable {
    ConfigReader reader;
    std::unique_ptr<X> table;

    LoadedTable(std::string file, const nlohmann::json& doc) : reader(std::move(file)) {
        table = LoadConfigTable<X>(doc, reader);
    }
    // True when some fault names this row and field.
    bool HasError(std::string_view row, std::string_view field) const {
        for (const ConfigError& e : reader.Errors())
            if (e.Row() == row && e.Field() == field) return true;
        return false;
    }
    std::string Faults() const {
        std::string out;
        for (const ConfigError& e : reader.Errors()) out += e.Message() + "\n";
        return out;
    }
};
