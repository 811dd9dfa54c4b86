#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/config/enums/HERO.h"

class ConfigObject;
class ConfigReader;

// One recruitable hero: its weight in the offer draw, the price of buying it
// outright and the chance of a free try.
struct RecruitmentConfig {
    HERO HeroCodeName = HERO::NONE;
    float Ratio = 0.0f;
    std::int64_t Price = 0;
    // Code name of the resource the price is paid in.
    std::string ResourceNeed;
    // Percent: a try succeeds when a uniform roll in [0, 100] is at most it.
    float RecruitRate = 0.0f;
};

// The recruitment board.
class RecruitmentSystem {
  public:
    // Heroes offered per refresh.
    int RecruitmentSlot = 0;
    // Free tries per offered hero.
    int FreeCountPerSlot = 0;
    // Minutes between free refreshes.
    int RefreshTime = 0;
    // Free refreshes held at most (refilled each day).
    int MaxRefreshCount = 0;
    int MaxAdsPerDay = 0;
    std::vector<RecruitmentConfig> ListConfigs;

    // Running sums of Ratio over ListConfigs, for the offer draw.
    std::vector<float> GetChanceList() const;
    // The FIRST row of the hero, or null.
    const RecruitmentConfig* GetRecruitmentCfg(HERO hero) const;

    static std::unique_ptr<RecruitmentSystem> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;
};
