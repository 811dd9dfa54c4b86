#pragma once

#include <memory>
#include <vector>

#include "game/config/AcademyResearchConfig.h"

class ConfigObject;
class ConfigReader;

// The academy: the exp each academy level needs and the research rows.
class AcademyConfig {
  public:
    std::vector<int> LevelExp;
    std::vector<AcademyResearchConfig> Researches;
    // Carried by the table; no feature reads it.
    int ExpPerCombine = 0;

    // The FIRST row of the research, or null.
    const AcademyResearchConfig* GetResearchConfig(ACADEMY_RESEARCH code) const;
    // The rows of one academy tab, in table order.
    std::vector<const AcademyResearchConfig*> GetListByType(ACADEMY_TYPE type) const;
    // Exp of an academy level: 999999 for a negative level, the last entry past the end.
    int GetExpNeed(int level) const;

    static std::unique_ptr<AcademyConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
