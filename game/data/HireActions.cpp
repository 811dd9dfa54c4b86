/*
 * Runs the hire board: builds it, raises a score on one selected slot for tickets, and grants that
 * slot's hero once the score is full. The board, score and selection live in HireHeroData, so only
 * one slot can be under negotiation at a time. Negotiate first marks a slot and rolls on later
 * calls, ChangeNegotiate moves the mark, and HireSelected clears mark and score after the grant.
 * NeedsRebuild tells when Rebuild should replace it all.
 */
#include "game/data/HireActions.h"

#include <algorithm>
#include <string>

#include "engine/platform/Random.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/HireConfig.h"
#include "game/core/Context.h"
#include "game/data/HireHeroData.h"
#include "game/data/PlayerAction.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"

namespace {

const HireConfig* Config() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->HireCfg.get() : nullptr;
}

// A configuration list that is too short yields 0, which makes a slot with no hires or no points
// needed.
int At(const std::vector<int>& values, std::size_t i) {
    return i < values.size() ? values[i] : 0;
}

}  // namespace

bool HireActions::NeedsRebuild(const UserProfile& profile, const engine::DateTime& utcNow) {
    const HireHeroData* data = profile.HireData.get();
    // A missing or empty board is due at once, before its start time is looked at.
    if (!data || data->listHireInfo.empty()) return true;
    return (utcNow - data->timeStart).TotalDays() >= kPeriodDays;
}

std::vector<Hire> HireActions::NewBoard(const HireConfig& cfg, const HeroSystemConfig& heroes) {
    std::vector<Hire> board;
    // Draws without repeats: each pick is erased from the local pool, and a pool smaller than
    // count gives fewer slots.
    auto draw = [&](RARITY rarity, int count, std::size_t kind) {
        std::vector<const HeroConfig*> pool = heroes.GetListHeroByRarity(rarity);
        for (int n = 0; n < count && !pool.empty(); ++n) {
            const std::size_t i = engine::Random::Index(pool.size());
            Hire h;
            h.Slot = static_cast<int>(board.size());
            h.codeName = pool[i]->CodeName;
            h.countLeft = h.countAll = At(cfg.CountInWeek, kind);
            h.expMax = At(cfg.Exp, kind);
            board.push_back(h);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        }
    };
    // With full pools the slots are 0 to 3 legendary, 4 to 6 epic and 7 the novice, filling
    // Hire::kSlots. Numbers follow the board size, so a short pool moves the later slots down
    // without gaps.
    draw(RARITY::LEGENDARY, 4, 2);
    draw(RARITY::EPIC, 3, 1);
    Hire novice;
    novice.Slot = static_cast<int>(board.size());
    novice.codeName = HERO::NOVICE11;
    novice.countLeft = novice.countAll = At(cfg.CountInWeek, 0);
    novice.expMax = At(cfg.Exp, 0);
    board.push_back(novice);
    return board;
}

void HireActions::Rebuild(UserProfile& profile) {
    const ConfigManager* cfgs = ConfigManager::Peek();
    const HireConfig* cfg = Config();
    auto data = std::make_shared<HireHeroData>();
    // Without configuration the new board stays empty, so NeedsRebuild keeps answering true.
    if (cfg && cfgs && cfgs->HeroSystemCfg) data->listHireInfo = NewBoard(*cfg, *cfgs->HeroSystemCfg);
    data->scoreHire = 0;
    data->selectedHero = kNoSlot;
    // The period is counted from the reset time, not from the moment of the rebuild.
    data->timeStart = Context::GetTimeResetEvent();
    profile.HireData = data;
    data->Save(true);
}

// Finds the first running sum above the roll. With {50, 80, 100}, a roll of 60 or of exactly 50
// gives 1, and 100 falls through to the last index, 2. An empty list would give -1, which
// Negotiate rules out beforehand.
int HireActions::MultiplierByRoll(const std::vector<float>& sums, float r) {
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] > r) return static_cast<int>(i);
    return static_cast<int>(sums.size()) - 1;
}

HireActions::Negotiation HireActions::Negotiate(UserProfile& profile, int slot) {
    Negotiation out;
    HireHeroData* data = profile.HireData.get();
    const HireConfig* cfg = Config();
    Hire* hire = data ? data->GetHire(slot) : nullptr;
    if (!hire || !cfg || hire->countLeft <= 0) return out;
    out.before = data->scoreHire;
    // The first call only selects the slot and costs no ticket.
    if (data->selectedHero == kNoSlot) {
        data->selectedHero = slot;
        data->Save(true);
        out.result = Result::Marked;
        return out;
    }
    // Nothing is changed for another slot; ChangeNegotiate has to make the switch, since it
    // discards the score.
    if (data->selectedHero != slot) {
        out.result = Result::Switch;
        return out;
    }
    if (data->scoreHire >= hire->expMax || cfg->MultiChanceCalculate.empty() || cfg->MultiValue.empty())
        return out;
    const Reward ticket("HIRE_TICKET", -1);
    if (!profile.CanGetReward(ticket)) {
        out.result = Result::NotEnough;
        return out;
    }
    const float r = engine::Random::Range(0.0f, cfg->MultiChanceCalculate.back());
    // Limits the index to MultiValue, which may be shorter than the list of chances.
    out.multiplier = std::min(MultiplierByRoll(cfg->MultiChanceCalculate, r),
                              static_cast<int>(cfg->MultiValue.size()) - 1);
    // A multiplier value of 1.5 adds 15 points; fractions are cut, so 0.25 adds 2.
    out.add = static_cast<int>(cfg->MultiValue[static_cast<std::size_t>(out.multiplier)] * 10.0f);
    const ActionResult stored = PlayerAction::Run("hire negotiation", [&] {
        if (!profile.AddReward(ticket, AnalyticEnum::Action::Other, true, true)) return false;
        // The score stops at the slot's maximum: 95 plus 15 with a maximum of 100 gives 100, while
        // out.add still reports 15.
        data->scoreHire = std::min(data->scoreHire + out.add, hire->expMax);
        data->Save(true);
        return true;
    });
    out.result = stored == ActionResult::Refused ? Result::NotEnough : Result::Scored;
    return out;
}

bool HireActions::ChangeNegotiate(UserProfile& profile, int slot) {
    HireHeroData* data = profile.HireData.get();
    if (!data || !data->GetHire(slot)) return false;
    // The score belongs to the selection, so it restarts at 0, even when the same slot is chosen
    // again.
    data->scoreHire = 0;
    data->selectedHero = slot;
    data->Save(true);
    return true;
}

HireActions::Result HireActions::HireSelected(UserProfile& profile) {
    HireHeroData* data = profile.HireData.get();
    Hire* hire = data ? data->GetHire(data->selectedHero) : nullptr;
    // Hired only from a slot under negotiation, with its score full and a hire left.
    if (!hire || data->scoreHire < hire->expMax || hire->countLeft <= 0) return Result::Refused;
    const Reward hero(std::string(EnumName(hire->codeName)), 1);
    const ActionResult stored = PlayerAction::Run("hire", [&] {
        if (!profile.AddReward(hero, AnalyticEnum::Action::Other, true, true)) return false;
        hire->countLeft -= 1;
        // Clearing the selection and score makes the next hire begin with marking a slot again,
        // even if this one has hires left.
        data->selectedHero = kNoSlot;
        data->scoreHire = 0;
        data->Save(true);
        return true;
    });
    if (stored == ActionResult::Refused) return Result::Refused;
    return stored == ActionResult::Done ? Result::Done : Result::NotStored;
}
