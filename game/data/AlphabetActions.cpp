/*
 * Collects letters as one flag each in the campaign data and trades a full set for a reward chosen
 * by weekday. Drop and BuyLetter set flags; Exchange requires the full set and clears it. Exchange
 * and BuyLetter make their changes inside PlayerAction::Run, with AddReward first, so a refusal
 * there leaves letters and claim count as they were.
 */
#include "game/data/AlphabetActions.h"

#include <algorithm>

#include "game/config/ConfigManager.h"
#include "game/config/SubsystemConfig.h"
#include "game/data/BattlePassData.h"
#include "game/data/CampaignData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/ResourceData.h"
#include "game/data/UserProfile.h"

int AlphabetActions::Held(const UserProfile& p) {
    if (!p.Campaign) return 0;
    const auto& letters = p.Campaign->AlphabetCharacterIndexes;
    return static_cast<int>(std::count(letters.begin(), letters.end(), true));
}

// The weekday picks the row and k the entry within it, counted from 0. No configuration, no row
// for the day or no entry k gives nullopt.
std::optional<Reward> AlphabetActions::RewardOf(engine::DateTime now, int k) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* sub = cfg ? cfg->SubsystemCfg.get() : nullptr;
    const int day = now.DayOfWeek();
    if (!sub || day >= static_cast<int>(sub->AlphabetRewards.size()) || k < 0) return std::nullopt;
    const AlphabetReward& row = sub->AlphabetRewards[day];
    // Type and amount are separate lists, so k must lie within both.
    if (k >= static_cast<int>(row.RewardType.size()) || k >= static_cast<int>(row.Amount.size()))
        return std::nullopt;
    return Reward(row.RewardType[k], row.Amount[k]);
}

bool AlphabetActions::Drop(UserProfile& p, int letter) {
    if (!p.Campaign || letter < 0 || letter >= kLetters) return false;
    auto& letters = p.Campaign->AlphabetCharacterIndexes;
    // The stored list may be shorter than kLetters; growing it with false makes the index below
    // valid and keeps the letters already held.
    letters.resize(kLetters, false);
    // A letter already held is not counted twice, and nothing is saved.
    if (letters[letter]) return false;
    letters[letter] = true;
    p.Campaign->Save(true);
    return true;
}

std::optional<Reward> AlphabetActions::Exchange(UserProfile& p, engine::DateTime now) {
    if (!p.Campaign || Held(p) < kLetters || p.Campaign->AlphabetClaimedCount >= kExchangesPerDay)
        return std::nullopt;
    // The claim count serves as both limit and index: after one exchange it is 1, which selects
    // the second entry. The reward is copied here, before the count rises.
    const std::optional<Reward> reward = RewardOf(now, p.Campaign->AlphabetClaimedCount);
    if (!reward || !p.CanGetReward(*reward)) return std::nullopt;
    const ActionResult r = PlayerAction::Run("alphabet exchange", [&] {
        if (!p.AddReward(*reward, AnalyticEnum::Action::Alphabet)) return false;
        ++p.Campaign->AlphabetClaimedCount;
        // Clears the whole set, so the next exchange needs every letter again.
        p.Campaign->AlphabetCharacterIndexes.assign(kLetters, false);
        p.Campaign->Save(true);
        if (p.QuestData) p.QuestData->DoQuestAction(QUEST_ACTION::COLLECT_ALPHABET, 1, true);
        if (p.BattlePass) p.BattlePass->DoAction(QUEST_ACTION::COLLECT_ALPHABET);
        return true;
    });
    if (!Applied(r)) return std::nullopt;
    return reward;
}

std::optional<int> AlphabetActions::BuyLetter(UserProfile& p, bool* notEnough) {
    if (notEnough) *notEnough = false;
    const int held = Held(p);
    // Held returns 0 without campaign data, so calling it before this null check is fine. Buying
    // opens at kLettersToBuy letters and closes once the set is full.
    if (!p.Campaign || !p.Resources || held < kLettersToBuy || held >= kLetters ||
        p.Campaign->AlphabetClaimedCount >= kExchangesPerDay)
        return std::nullopt;
    // The price is passed as a negative amount, as in the Reward below. Only this shortage sets
    // notEnough; other refusals leave it false.
    if (!p.Resources->EnoughResource(RESOURCE::GEM, -kLetterPrice)) {
        if (notEnough) *notEnough = true;
        return std::nullopt;
    }
    auto& letters = p.Campaign->AlphabetCharacterIndexes;
    letters.resize(kLetters, false);
    // Picks the lowest missing letter: with 0, 1 and 3 held, index 2 is bought. The resize above
    // turns missing entries into false ones that the search can find.
    const int letter = static_cast<int>(std::find(letters.begin(), letters.end(), false) - letters.begin());
    const ActionResult r = PlayerAction::Run("alphabet letter", [&] {
        if (!p.AddReward(Reward("GEM", -kLetterPrice), AnalyticEnum::Action::Alphabet)) return false;
        letters[letter] = true;
        p.Campaign->Save(true);
        return true;
    });
    if (!Applied(r)) return std::nullopt;
    return letter;
}
