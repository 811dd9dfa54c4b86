/*
 * Spends currency on the player's current commander: level-ups with random experience, limit
 * breaks at gated levels, and new random spreads of the extra stats. Each paid step checks the
 * price, then pays, changes the commander and saves in one PlayerAction::Run, whose result Stored
 * translates. A level with a break cost stops level-ups until LimitBreakCurrent has paid for it,
 * and a break may lead straight into the first spread. Switching commanders is free and saves
 * directly.
 */
#include "game/data/CommanderActions.h"

#include <string>

#include "engine/platform/Random.h"
#include "game/config/CommanderSystem.h"
#include "game/config/ConfigManager.h"
#include "game/config/enums/STAT_TYPE.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/CommanderData.h"
#include "game/data/PlayerAction.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"

namespace {

const CommanderSystem* Config() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->CommanderSystemCfg.get() : nullptr;
}

Commander* Current(UserProfile& profile) {
    return profile.Commander ? profile.Commander->GetCurrentCommander() : nullptr;
}

// A refusal inside the action is reported as NotEnough, because the actions here return false only
// when the payment fails.
CommanderActions::Result Stored(ActionResult r) {
    if (r == ActionResult::Refused) return CommanderActions::Result::NotEnough;
    return r == ActionResult::Done ? CommanderActions::Result::Done : CommanderActions::Result::NotStored;
}

void Announce() {
    if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateHeroParameter.Raise(HERO::TOTAL);
}

}  // namespace

// The sums are running totals, searched from the top for the last one below the roll. With sums
// 50, 80, 100, a roll of 60 gives 1, 85 gives 2, and exactly 50 gives 0. The size is made signed
// before the subtraction, so an empty or one-entry list skips the loop and gives 0.
int CommanderActions::FactorByRoll(const std::vector<float>& sums, float r) {
    for (int k = static_cast<int>(sums.size()) - 2; k >= 0; --k)
        if (r > sums[static_cast<std::size_t>(k)]) return k + 1;
    return 0;
}

// Splits 10 points at random among the stats that have a value at this level, indexed by
// STAT_TYPE. With three such stats, draws of 4 and 1 leave 5 for the last. Earlier stats draw from
// a larger remainder, and with no such stat all entries stay 0.
std::vector<int> CommanderActions::GetListExtraPercent(const CommanderSystem& cfg, int level) {
    std::vector<int> out(Commander::kStats, 0);
    int n = 0;
    for (int t = 0; t < Commander::kStats; ++t)
        if (cfg.GetStatByLevel(static_cast<STAT_TYPE>(t), level) > 0) ++n;
    int remaining = 10;
    int j = 0;
    for (int t = 0; t < Commander::kStats; ++t) {
        if (j >= n || remaining == 0 || cfg.GetStatByLevel(static_cast<STAT_TYPE>(t), level) <= 0) continue;
        int c = remaining;
        // The bound of remaining + 1 lets a draw take all that is left, after which later stats
        // keep 0. The last stat does not draw but takes the rest, so the points add up to 10.
        if (j < n - 1) c = engine::Random::Range(0, remaining + 1);
        out[static_cast<std::size_t>(t)] = c;
        remaining -= c;
        ++j;
    }
    return out;
}

CommanderActions::LevelUp CommanderActions::LevelUpCurrent(UserProfile& profile) {
    LevelUp out;
    const CommanderSystem* cfg = Config();
    Commander* data = Current(profile);
    // At a gated level nothing is charged or rolled; the way on is LimitBreakCurrent.
    if (!cfg || !data || cfg->GetBreakCostByLevel(data->Level) > 0) return out;
    const Reward cost("STAR_POINT", -static_cast<std::int64_t>(cfg->LevelUpCost));
    if (!profile.CanGetReward(cost)) {
        out.result = Result::NotEnough;
        return out;
    }
    const std::vector<float> sums = cfg->GetListChance();
    const float r = sums.empty() ? 0.0f : engine::Random::Range(0.0f, sums.back());
    out.factor = FactorByRoll(sums, r);
    const float factor = static_cast<std::size_t>(out.factor) < cfg->ExpFactor.size()
                             ? cfg->ExpFactor[static_cast<std::size_t>(out.factor)]
                             : 0.0f;
    // The fraction is cut off: a factor of 1.5 on a base of 25 gives 37.
    out.gain = static_cast<int>(factor * static_cast<float>(cfg->ExpBase));
    const ActionResult stored = PlayerAction::Run("commander level-up", [&] {
        if (!profile.AddReward(cost, AnalyticEnum::Action::Commander, true, true)) return false;
        data->CurrentExp += out.gain;
        // A gated level waits for its paid break: the experience past it stays.
        for (int need = cfg->GetExpByLevel(data->Level);
             need > 0 && data->CurrentExp >= need && cfg->GetBreakCostByLevel(data->Level) <= 0;
             need = cfg->GetExpByLevel(data->Level)) {
            // One gain can pass several levels. With 250 experience and needs of 100 and then 120,
            // the commander rises two levels and keeps 30. A need of 0 or less also ends the loop,
            // so a level without a requirement is not passed.
            data->CurrentExp -= need;
            data->Level += 1;
            ++out.levels;
        }
        profile.Commander->Save(true);
        return true;
    });
    out.result = Stored(stored);
    if (out.Ok()) Announce();
    return out;
}

CommanderActions::Break CommanderActions::LimitBreakCurrent(UserProfile& profile) {
    Break out;
    const CommanderSystem* cfg = Config();
    Commander* data = Current(profile);
    if (!cfg || !data) return out;
    const int price = cfg->GetBreakCostByLevel(data->Level);
    // A price of 0 means this level has no gate, so there is nothing to break.
    if (price <= 0) return out;
    const Reward cost("SUPER_STAR_POINT", -static_cast<std::int64_t>(price));
    if (!profile.CanGetReward(cost)) {
        out.result = Result::NotEnough;
        return out;
    }
    out.result = Stored(PlayerAction::Run("commander limit break", [&] {
        if (!profile.AddReward(cost, AnalyticEnum::Action::Commander, true, true)) return false;
        // Experience saved up at the gate is not spent here; the loop in LevelUpCurrent turns it
        // into levels at the next paid level-up.
        data->Level += 1;
        profile.Commander->Save(true);
        return true;
    }));
    if (!out.Ok()) return out;
    Announce();
    bool noSpread = true;
    for (int p : data->BonusPercents) noSpread = noSpread && p < 1;
    // Runs the first spread once the new level has extra stats and no share has been given yet. It
    // is a paid action of its own, so it can fail while the break stands; redistributed says it
    // was tried, and redistribution holds the outcome.
    if (cfg->GetTotalExtraStat(data->Level) > 0 && noSpread) {
        out.redistributed = true;
        out.redistribution = Redistribute(profile, *data, *cfg);
    }
    return out;
}

CommanderActions::Result CommanderActions::RedistributeCurrent(UserProfile& profile) {
    const CommanderSystem* cfg = Config();
    Commander* data = Current(profile);
    if (!cfg || !data) return Result::Refused;
    return Redistribute(profile, *data, *cfg);
}

CommanderActions::Result CommanderActions::Redistribute(UserProfile& profile, Commander& data,
                                                        const CommanderSystem& cfg) {
    const int price = cfg.GetRedistributeCost(data.Level);
    // A price below 1 is refused, so there is no free spread.
    if (cfg.GetTotalExtraStat(data.Level) <= 0 || price < 1) return Result::Refused;
    const Reward cost("GEM", -static_cast<std::int64_t>(price));
    if (!profile.CanGetReward(cost)) return Result::NotEnough;
    const Result r = Stored(PlayerAction::Run("commander redistribution", [&] {
        if (!profile.AddReward(cost, AnalyticEnum::Action::Commander, true, true)) return false;
        // Rolled after the payment, so a refused payment leaves the old shares in place.
        data.BonusPercents = GetListExtraPercent(cfg, data.Level);
        profile.Commander->Save(true);
        return true;
    }));
    if (r == Result::Done || r == Result::NotStored) Announce();
    return r;
}

bool CommanderActions::ChangeCommander(UserProfile& profile, COMMANDER code) {
    if (!profile.Commander || code == COMMANDER::NONE) return false;
    bool owned = false;
    // Being in the list is not enough: an entry at level 0 or below is not owned.
    for (const Commander& c : profile.Commander->Commanders)
        owned = owned || (c.CodeName == code && c.Level > 0);
    if (!owned) return false;
    profile.Commander->CurrentCommander = code;
    profile.Commander->Save(true);
    Announce();
    return true;
}
