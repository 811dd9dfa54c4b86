/*
 * Holds the current hero offer with its tries and recruited flags, and the counters for free and
 * ad refreshes. Refresh draws a new offer by building cumulative chances for each slot and passing
 * them to GetRandomHero, which rolls and lets GetHeroByRoll find the row. CurrentHeroes,
 * CurrentRecruitTime and RecruitSuccess are parallel lists and must keep the same length. Refresh
 * does not save, so its callers do.
 */
#include "game/data/RecruitmentData.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/config/ConfigManager.h"
#include "game/config/RecruitmentSystem.h"
#include "game/core/GameClock.h"
#include "game/core/TypeName.h"
#include "game/data/SavedFields.h"

namespace {

const RecruitmentSystem* Recruitment() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->RecruitmentSystem.get() : nullptr;
}

constexpr SaveRule kUpload = SaveRule::OnChange | SaveRule::Upload;

}  // namespace

RecruitmentData::RecruitmentData()
    : BaseUserData(DATA_KEY::RECRUITMENT_DATA, ::TypeName<RecruitmentData>()),
      NextRefresh(GameClock::Now()) {}

void RecruitmentData::Fields(SavedFields& f) {
    f.Field("AdsWatched", AdsWatched, 0, kUpload);
    f.Field(
        "CurrentRefreshCount", CurrentRefreshCount,
        [] {
            const RecruitmentSystem* cfg = Recruitment();
            // With no configuration loaded, a missing count falls back to 3.
            return cfg ? cfg->MaxRefreshCount : 3;
        },
        kUpload);
    f.Field(
        "NextRefresh", NextRefresh, [] { return GameClock::Now(); }, kUpload);
    f.Field("CurrentHeroes", CurrentHeroes, {}, kUpload);
    f.Field("CurrentRecruitTime", CurrentRecruitTime, {}, kUpload);
    f.Field("RecruitSuccess", RecruitSuccess, {}, kUpload);
}

void RecruitmentData::Load() {
    BaseUserData::Load();
    // The screens read the three lists slot by slot.
    const std::size_t slots = CurrentHeroes.size();
    if (CurrentRecruitTime.size() != slots || RecruitSuccess.size() != slots) {
        engine::LogWarning("[RecruitmentData] the stored offer of " + std::to_string(slots) + " heroes has " +
                           std::to_string(CurrentRecruitTime.size()) + " try counts and " +
                           std::to_string(RecruitSuccess.size()) +
                           " recruited flags; missing ones are 0 and false");
        // The hero list sets the length, so surplus entries are cut as well. A filled-in 0 leaves
        // the slot without free tries, though its hero can still be bought.
        CurrentRecruitTime.resize(slots, 0);
        RecruitSuccess.resize(slots, false);
    }
}

// The chances are running totals, one per configuration row. With {20, 20, 50}, a roll of 20 picks
// the first row and 20.5 the third; the second adds nothing and cannot be picked, not even by a
// roll of 0. A roll above the last total gives null.
const RecruitmentConfig* RecruitmentData::GetHeroByRoll(const std::vector<float>& rewardChances,
                                                        float r) const {
    const RecruitmentSystem* cfg = Recruitment();
    if (!cfg) return nullptr;
    const std::size_t n = std::min(rewardChances.size(), cfg->ListConfigs.size());
    float previous = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        const float sum = rewardChances[k];
        if (sum > previous && r <= sum) return &cfg->ListConfigs[k];
        previous = std::max(previous, sum);
    }
    return nullptr;
}

const RecruitmentConfig* RecruitmentData::GetRandomHero(const std::vector<float>& rewardChances) const {
    if (rewardChances.empty()) return nullptr;
    const float last = rewardChances.back();
    // A total of zero means no hero has any weight left. Written as a negation, the test also
    // turns away NaN.
    if (!(last > 0.0f)) return nullptr;
    return GetHeroByRoll(rewardChances, engine::Random::Range(0.0f, last));
}

void RecruitmentData::Refresh() {
    // Emptied before the configuration check, so a failed refresh leaves no old offer behind, and
    // the search for duplicates below sees only heroes of the new one.
    CurrentHeroes.clear();
    CurrentRecruitTime.clear();
    RecruitSuccess.clear();
    const RecruitmentSystem* cfg = Recruitment();
    if (!cfg) {
        engine::LogWarning("[RecruitmentData] no recruitment configuration; the offer stays empty");
        return;
    }
    const std::vector<float> chances = cfg->GetChanceList();

    // Each slot draws among the heroes not yet on offer, weighted as before:
    // the same chances as drawing again until a new hero comes up, without
    // the risk of never ending when too few heroes can be drawn.
    std::vector<float> open(chances.size());
    for (int slot = 0; slot < cfg->RecruitmentSlot; ++slot) {
        float sum = 0.0f;
        float previous = 0.0f;
        for (std::size_t k = 0; k < chances.size(); ++k) {
            // Turns running totals back into single weights. With chances {50, 80, 100} and the
            // second hero already on offer, the weights are 50, 0 and 20, so open becomes {50, 50,
            // 70} and a roll of 60 picks the third.
            float weight = std::max(chances[k] - previous, 0.0f);
            previous = std::max(previous, chances[k]);
            if (k < cfg->ListConfigs.size() &&
                std::find(CurrentHeroes.begin(), CurrentHeroes.end(), cfg->ListConfigs[k].HeroCodeName) !=
                    CurrentHeroes.end())
                weight = 0.0f;
            sum += weight;
            open[k] = sum;
        }
        const RecruitmentConfig* drawn = GetRandomHero(open);
        if (!drawn) {
            engine::LogWarning("[RecruitmentData] only " + std::to_string(slot) +
                               " distinct heroes can be drawn for " + std::to_string(cfg->RecruitmentSlot) +
                               " recruitment slots");
            // The offer may end up with fewer slots than configured, but the three lists still
            // match because they grow together below.
            break;
        }
        CurrentHeroes.push_back(drawn->HeroCodeName);
        CurrentRecruitTime.push_back(cfg->FreeCountPerSlot);
        RecruitSuccess.push_back(false);
    }
}

// Without a configuration the refresh count keeps its value, while the offer is still emptied by
// Refresh. NextRefresh is not moved; a later FreeRefresh from the full count sets it anew.
void RecruitmentData::ResetNewDay() {
    AdsWatched = 0;
    const RecruitmentSystem* cfg = Recruitment();
    CurrentRefreshCount = cfg ? cfg->MaxRefreshCount : CurrentRefreshCount;
    Refresh();
    Save(true);
}
