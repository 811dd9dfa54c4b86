/*
 * Spends rush charges to skip stages for gold, and gives charges back over time. Spend works out
 * the whole skip before it changes a record, then applies it in one PlayerAction run. Spend and
 * Refill share LastRushTime as the start of the running cooldown.
 */
#include "game/data/RushAction.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "game/data/CampaignData.h"
#include "game/data/OtherData.h"
#include "game/data/PlayerAction.h"
#include "game/data/QuestData.h"
#include "game/data/UserProfile.h"
#include "game/online/AnalyticEnum.h"

// From 95 with max 100, base 3 and bonus 4, the stage is cut from 102 to 100 and the bonus to 2.
// With base 8 the bonus drops to 0 and the base to 5. The current stage must not be above max, or
// the base turns negative.
RushSkip RushAction::Calculate(int current, int max, int base, int bonus) {
    RushSkip skip{current, current + base + bonus, base, bonus, 0};
    if (skip.stage > max) {
        skip.stage = max;
        skip.bonus = std::max(0, max - current - base);
        if (max - current - base < 0) skip.base = max - current;
    }
    skip.gold = GetGold(current, skip.stage, skip.base + skip.bonus);
    return skip;
}

// From 95 to 100 over 5 stages, h is 975 / 2 = 487, a twentieth of that floors to 24, and the gold
// is 1035 + 48 = 1083.
int RushAction::GetGold(int current, int next, int count) {
    const int h = (current + next) * count / 2;
    return 207 * count + 2 * static_cast<int>(std::floor(static_cast<float>(h) / 20.0f));
}

std::optional<RushSkip> RushAction::Spend(UserProfile& user, int maxRush, int levelPerRush,
                                          int additionalLevelPerRush) {
    ZoneData* zone = user.Campaign ? user.Campaign->GetCurrentZone() : nullptr;
    OtherData* other = user.Other.get();
    if (!zone || !other || other->RushRemain <= 0 || zone->CurrentStage() >= zone->MaxStage)
        return std::nullopt;
    // The upper bound of Range is exclusive, hence the + 1; a negative setting counts as 0.
    const int bonus = engine::Random::Range(0, std::max(0, additionalLevelPerRush) + 1);
    const RushSkip skip = Calculate(zone->CurrentStage(), zone->MaxStage, levelPerRush, bonus);

    PlayerAction::Run("rush", [&] {
        // A charge spent below the full count leaves LastRushTime alone, so the running cooldown
        // keeps its progress.
        other->RushRemain -= 1;
        // Spent from full: the cooldown starts now.
        if (maxRush == other->RushRemain + 1) other->LastRushTime = engine::Clock::Current()->Now();
        other->Save(true);
        if (user.QuestData) user.QuestData->DoQuestAction(QUEST_ACTION::RUSH, 1, true);
        user.AddReward("GOLD", skip.gold, AnalyticEnum::Action::Rush, true, true);
        zone->SetCurrentStage(skip.stage);
        if (zone->CurrentMaxStage() < skip.stage) zone->SetCurrentMaxStage(skip.stage);
        user.Campaign->Save(true);
        return true;
    });
    return skip;
}

// With a 600-second cooldown and 1500 seconds elapsed, 2 charges return and the next cooldown runs
// its full length from now. Already full charges give false, so true marks the call that filled
// them.
bool RushAction::Refill(OtherData& other, int maxRush, int cooldownSeconds, engine::DateTime now) {
    if (other.RushRemain >= maxRush || cooldownSeconds <= 0) return false;
    if (now < other.LastRushTime.AddSeconds(cooldownSeconds)) return false;
    // Kept in 64 bits so that the sum after a long absence is capped by maxRush before it is
    // narrowed to int.
    const long long elapsed = static_cast<long long>((now - other.LastRushTime).TotalSeconds());
    other.RushRemain =
        static_cast<int>(std::min<long long>(other.RushRemain + elapsed / cooldownSeconds, maxRush));
    other.LastRushTime = now;
    other.Save(true);
    return other.RushRemain >= maxRush;
}
