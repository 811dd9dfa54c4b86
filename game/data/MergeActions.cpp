/*
 * Writes the saved side of a merge: each public function hands PlayerAction::Run one lambda in
 * which the rewards, the `place` callback, the counters and the quest progress are done together.
 * RowOf supplies the config row that decides the extra quest and battle pass counts; without it
 * those are skipped and the merge still goes through. HeroMerge fills its outcome inside the
 * lambda, so the other fields mean something only when `result` reports success.
 */
#include "game/data/MergeActions.h"

#include <span>
#include <string>
#include <utility>

#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/GameClock.h"
#include "game/data/BattlePassData.h"
#include "game/data/HeroesData.h"
#include "game/data/IAPData.h"
#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"

namespace {

// Null when the config, its hero table or the hero's row is absent; callers then leave out what
// depends on the row.
const HeroConfig* RowOf(HERO code) {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(code) : nullptr;
}

// Records the legend sale of a hero the first time it is merged; the time it opened.
std::optional<engine::DateTime> OpenLegendSale(UserProfile& p, HERO hero) {
    const HeroConfig* row = RowOf(hero);
    // The hero's presence in dicUnlockSaleLegend is what marks the sale as opened, whatever number
    // is stored there, so a later merge of the same hero opens none.
    if (!p.IAP || !row || row->Rarity != RARITY::LEGENDARY || p.IAP->dicUnlockSaleLegend.count(hero))
        return std::nullopt;
    // Read once, so the time in the sale list and the time returned are the same.
    const engine::DateTime now = GameClock::Now();
    p.IAP->dicUnlockSaleLegend[hero] = 0;
    p.IAP->listActiveSaleLegend.push_back({SHOP_PACK::Sale_Legend1, now, hero, row->Element});
    p.IAP->Save(true);
    return now;
}

}  // namespace

ActionResult MergeActions::NoviceMerge(UserProfile& p, HERO pair, FunctionRef<void()> place) {
    return PlayerAction::Run("novice merge", [&] {
        place();
        // Saved with the merge: a merge reported done keeps its coins.
        p.AddReward("ACADEMY_COIN", 5, AnalyticEnum::Action::MergeNovice, true, true);
        if (p.QuestData) {
            // Room for the general quest plus extras, of which at most one applies, as a row has
            // one RarityLevel. A NOVICE9 pair gives count 2: COMBINE_NOVICE and COMBINE_NOVICE9.
            // Only the first `count` entries are passed on, so the blank ones are not seen.
            std::pair<QUEST_ACTION, int> actions[3] = {{QUEST_ACTION::COMBINE_NOVICE, 1}, {}, {}};
            std::size_t count = 1;
            if (const HeroConfig* row = RowOf(pair)) {
                if (row->RarityLevel == RARITY_LEVEL::NOVICE9)
                    actions[count++] = {QUEST_ACTION::COMBINE_NOVICE9, 1};
                if (row->RarityLevel == RARITY_LEVEL::NOVICE8)
                    actions[count++] = {QUEST_ACTION::COMBINE_NOVICE8, 1};
            }
            p.QuestData->DoQuestAction(std::span<const std::pair<QUEST_ACTION, int>>(actions, count), true);
        }
        return true;
    });
}

MergeActions::HeroOutcome MergeActions::HeroMerge(UserProfile& p, HERO pair, HERO newHero,
                                                  FunctionRef<void()> place) {
    HeroOutcome out;
    out.result = PlayerAction::Run("hero merge", [&] {
        if (pair == HERO::NOVICE10)
            p.AddReward("NOVICE_PIECE", 2, AnalyticEnum::Action::MergeHero, true, true);
        if (pair == HERO::NOVICE11)
            p.AddReward("EXPERT_PIECE", 1, AnalyticEnum::Action::MergeHero, true, true);
        // Everything but NOVICE10 is counted as an 11 merge, so the caller must pass one of the
        // two pairs.
        if (p.Other) {
            (pair == HERO::NOVICE10 ? p.Other->Merge10Count : p.Other->Merge11Count) += 1;
            p.Other->Save(true);
        }
        // With NONE the pieces, the counters and `place` still happen; only the hero and its sale
        // are left out.
        if (newHero != HERO::NONE) {
            p.AddReward(Reward(std::string(EnumName(newHero)), 1, 4), AnalyticEnum::Action::MergeHero, true,
                        true);
            // A profile without Heroes counts as never having shared the hero.
            out.firstShare = !(p.Heroes && p.Heroes->CheckFirstClaimReward(newHero));
            out.legendSaleFrom = OpenLegendSale(p, newHero);
        }
        // Runs after the hero was granted, so what the field saves here can build on it.
        place();
        if (p.QuestData) p.QuestData->DoQuestAction(QUEST_ACTION::COMBINE_NOVICE10, 1, true);
        if (p.BattlePass) {
            // The battle pass goes by the row's RarityLevel, unlike the pieces above, which go by
            // the hero itself; without a row it counts nothing.
            if (const HeroConfig* row = RowOf(pair)) {
                if (row->RarityLevel == RARITY_LEVEL::NOVICE10)
                    p.BattlePass->DoAction(QUEST_ACTION::COMBINE_NOVICE10);
                if (row->RarityLevel == RARITY_LEVEL::NOVICE11)
                    p.BattlePass->DoAction(QUEST_ACTION::COMBINE_NOVICE11);
            }
        }
        return true;
    });
    return out;
}
