#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/enums/ACADEMY_RESEARCH.h"
#include "game/config/enums/ACADEMY_TYPE.h"

class ConfigObject;

// One academy research: per research level (from 0) the academy level and
// the coins its next level needs, and the value it gives at that level.
class AcademyResearchConfig {
  public:
    ACADEMY_RESEARCH CodeName = ACADEMY_RESEARCH::NONE;
    ACADEMY_TYPE ResearchType = ACADEMY_TYPE::NONE;
    std::vector<int> AcademyLevelRequire;
    std::vector<int> PointRequire;
    std::vector<float> Value;
    std::vector<float> Value2;

    // Coins for the next level: 0 for a negative level, the last entry past the end.
    int GetCost(int level) const;
    // Academy level the next level needs: 999999 for a negative level, the last entry past the end.
    int GetRequireAcademyLevel(int level) const;
    // Value at the level: 0 for a negative level, the last entry past the end.
    float GetValue(int level) const;
    // Second value, as GetValue (0 without second values).
    float GetValue2(int level) const;
    // Highest research level: length of Value - 1.
    int GetMaxLevel() const;

    // Localized format text of a key ("SecondFormat", "Percent"); the
    // screens pass the text table's lookup.
    using TextLookup = std::function<std::string(std::string_view key)>;
    // The value shown for a level, by research: seconds, percent, a range,
    // percent plus stages, or the plain number (empty for an unknown code).
    std::string GetValueText(int level, const TextLookup& localize) const;

    static AcademyResearchConfig Read(ConfigObject& row);
};
