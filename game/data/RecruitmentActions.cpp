/*
 * Carries out the player's actions on the recruitment offer: refreshing it, trying for a hero and
 * buying one. Each action checks the configuration and the counters first, changes RecruitmentData
 * and then saves it. Recruit and Buy share Grant, which puts payment, recruited flag and hero into
 * one PlayerAction. The slot number indexes the three parallel lists of RecruitmentData.
 */
#include "game/data/RecruitmentActions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Random.h"
#include "game/config/ConfigManager.h"
#include "game/config/RecruitmentSystem.h"
#include "game/data/PlayerAction.h"
#include "game/data/RecruitmentData.h"
#include "game/data/UserProfile.h"

namespace {

const RecruitmentSystem* Config() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->RecruitmentSystem.get() : nullptr;
}

// The slot's record index and configuration, or null.
const RecruitmentConfig* SlotConfig(const UserProfile& profile, int slot) {
    const RecruitmentData* data = profile.RecruitmentData.get();
    const RecruitmentSystem* cfg = Config();
    if (!data || !cfg || slot < 0 || static_cast<std::size_t>(slot) >= data->CurrentHeroes.size())
        return nullptr;
    return cfg->GetRecruitmentCfg(data->CurrentHeroes[static_cast<std::size_t>(slot)]);
}

// Expects a slot already checked by SlotConfig. A null cost means a free try, and a given cost is
// a negative reward, so adding it takes the price away.
RecruitmentActions::Outcome Grant(UserProfile& profile, int slot, const Reward* cost) {
    RecruitmentActions::Outcome out;
    RecruitmentData& data = *profile.RecruitmentData;
    out.granted = Reward(std::string(EnumName(data.CurrentHeroes[static_cast<std::size_t>(slot)])), 1);
    const ActionResult stored = PlayerAction::Run("recruit", [&] {
        // Payment comes first, so a refusal leaves before the flag is set or the hero is given.
        if (cost && !profile.AddReward(*cost, AnalyticEnum::Action::Other, true, true)) return false;
        data.RecruitSuccess[static_cast<std::size_t>(slot)] = true;
        data.Save(true);
        profile.AddReward(out.granted, AnalyticEnum::Action::Recruitment, true, true);
        return true;
    });
    if (stored == ActionResult::Refused) {
        out.result = RecruitmentActions::Result::NotEnough;
        // The hero was filled in before the action ran, so a refusal has to clear it again.
        out.granted = Reward();
        return out;
    }
    // NotStored keeps the granted hero in the outcome, since the change stands in memory; Ok()
    // counts it as success.
    out.result = stored == ActionResult::Done ? RecruitmentActions::Result::Done
                                              : RecruitmentActions::Result::NotStored;
    return out;
}

}  // namespace

bool RecruitmentActions::Regenerate(UserProfile& profile, const engine::DateTime& now) {
    RecruitmentData* data = profile.RecruitmentData.get();
    const RecruitmentSystem* cfg = Config();
    if (!data || !cfg || data->CurrentRefreshCount >= cfg->MaxRefreshCount || now < data->NextRefresh)
        return false;
    // The check above ensures that now has reached NextRefresh, so k is at least 1. At 2.5 hours
    // past it, floor gives 2 and k is 3; a count of 1 with a maximum of 3 is then capped at 3 and
    // NextRefresh stays where it is.
    const int k = static_cast<int>(std::floor((now - data->NextRefresh).TotalHours())) + 1;
    data->CurrentRefreshCount = std::min(data->CurrentRefreshCount + k, cfg->MaxRefreshCount);
    if (data->CurrentRefreshCount < cfg->MaxRefreshCount)
        data->NextRefresh = data->NextRefresh.AddMinutes(static_cast<double>(k) * cfg->RefreshTime);
    data->Save(true);
    return true;
}

RecruitmentActions::Result RecruitmentActions::FreeRefresh(UserProfile& profile,
                                                           const engine::DateTime& now) {
    RecruitmentData* data = profile.RecruitmentData.get();
    const RecruitmentSystem* cfg = Config();
    if (!data || !cfg) return Result::NoSlot;
    if (data->CurrentRefreshCount <= 0) return Result::NoneLeft;
    // The first refresh used from full starts the regeneration.
    if (data->CurrentRefreshCount == cfg->MaxRefreshCount)
        data->NextRefresh = now.AddMinutes(cfg->RefreshTime);
    // Taken off only after the comparison with the maximum, which has to see the full count.
    data->CurrentRefreshCount -= 1;
    data->Refresh();
    data->Save(true);
    return Result::Done;
}

bool RecruitmentActions::CanAdRefresh(const UserProfile& profile) {
    const RecruitmentSystem* cfg = Config();
    return profile.RecruitmentData && cfg && profile.RecruitmentData->AdsWatched < cfg->MaxAdsPerDay;
}

// Leaves CurrentRefreshCount and NextRefresh untouched, so a watched ad neither spends a free
// refresh nor disturbs the regeneration.
RecruitmentActions::Result RecruitmentActions::AdRefresh(UserProfile& profile) {
    if (!CanAdRefresh(profile)) return Result::NoneLeft;
    RecruitmentData& data = *profile.RecruitmentData;
    data.AdsWatched += 1;
    data.Refresh();
    data.Save(true);
    return Result::Done;
}

RecruitmentActions::Outcome RecruitmentActions::Recruit(UserProfile& profile, int slot) {
    Outcome out;
    const RecruitmentConfig* row = SlotConfig(profile, slot);
    if (!row) return out;
    RecruitmentData& data = *profile.RecruitmentData;
    const auto i = static_cast<std::size_t>(slot);
    if (data.RecruitSuccess[i]) {
        out.result = Result::Recruited;
        return out;
    }
    if (data.CurrentRecruitTime[i] <= 0) {
        out.result = Result::NoTries;
        return out;
    }
    // With a RecruitRate of 25, a roll of 25 succeeds and 25.1 fails. Success does not use up a
    // try; only the failure path below lowers the count.
    if (engine::Random::Range(0.0f, 100.0f) <= row->RecruitRate) return Grant(profile, slot, nullptr);
    data.CurrentRecruitTime[i] -= 1;
    data.Save(true);
    out.result = Result::Failed;
    return out;
}

// The sign is turned here: a configured price of 500 becomes a reward of -500, which both
// CanGetReward and Grant take as it is.
Reward RecruitmentActions::Price(const UserProfile& profile, int slot) {
    const RecruitmentConfig* row = SlotConfig(profile, slot);
    return row ? Reward(row->ResourceNeed, -row->Price) : Reward();
}

RecruitmentActions::Outcome RecruitmentActions::Buy(UserProfile& profile, int slot) {
    Outcome out;
    if (!SlotConfig(profile, slot)) return out;
    if (profile.RecruitmentData->RecruitSuccess[static_cast<std::size_t>(slot)]) {
        out.result = Result::Recruited;
        return out;
    }
    const Reward cost = Price(profile, slot);
    // Answers an unaffordable price before any action is started; Grant still handles a refusal of
    // the payment itself.
    if (!profile.CanGetReward(cost)) {
        out.result = Result::NotEnough;
        return out;
    }
    return Grant(profile, slot, &cost);
}
