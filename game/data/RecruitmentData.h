#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/config/enums/HERO.h"
#include "game/data/BaseUserData.h"

struct RecruitmentConfig;
class RecruitmentSystem;

// The recruitment board: distinct heroes drawn by weighted chance, each with
// its tries left, and the refresh allowance. Keys "RecruitmentData_<field>";
// every write of this part uploads.
class RecruitmentData : public BaseUserData {
  public:
    int AdsWatched = 0;                   // refreshes taken by ad today
    int CurrentRefreshCount = 3;          // free refreshes held; loads as the configuration's MaxRefreshCount
    engine::DateTime NextRefresh;         // when the next free refresh regenerates
    std::vector<HERO> CurrentHeroes;      // the offer, one hero per slot
    std::vector<int> CurrentRecruitTime;  // tries left per offered hero
    std::vector<bool> RecruitSuccess;     // per offered hero: recruited already

    RecruitmentData();

    void Load() override;

    // A new offer of the configuration's RecruitmentSlot distinct heroes,
    // each with FreeCountPerSlot tries and not recruited. When fewer distinct
    // heroes can be drawn, the offer holds those (logged). Does not save.
    void Refresh();
    // One weighted draw over the recruitable heroes; rewardChances are the
    // running sums of their ratios (RecruitmentSystem::GetChanceList). Null
    // when no hero has a chance.
    const RecruitmentConfig* GetRandomHero(const std::vector<float>& rewardChances) const;
    // The row a roll r in [0, last sum] falls on: the first whose running
    // sum is not below r (r equal to a sum belongs to the range ending
    // there); rows without a chance are never hit. Null when none has one.
    const RecruitmentConfig* GetHeroByRoll(const std::vector<float>& rewardChances, float r) const;
    // The day's reset: no ads watched, the refreshes full, a new offer; saves.
    void ResetNewDay();

  protected:
    void Fields(SavedFields& f) override;
};
