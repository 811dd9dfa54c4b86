/*
 * Declares the pass's saved fields and turns quest actions into experience and levels. DoAction
 * adds the experience, climbs as far as it reaches and saves, while the notice, the badges and the
 * event are handed to PlayerAction::AfterCommit. Without a configuration the pass counts as maxed,
 * so actions change nothing.
 */
#include "game/data/BattlePassData.h"

#include <string>

#include "engine/platform/Clock.h"
#include "game/config/BattlePassConfig.h"
#include "game/config/ConfigManager.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/TypeName.h"
#include "game/data/PlayerAction.h"
#include "game/data/ProtectedPrefs.h"
#include "game/data/SavedFields.h"
#include "game/data/UserDataLinks.h"

namespace {

const BattlePassConfig* Pass() {
    const ConfigManager* cfg = ConfigManager::Peek();
    return cfg ? cfg->BattlePassCfg.get() : nullptr;
}

// Without a configuration the season gets 0 days and ends now.
engine::DateTime SeasonEndFromNow() {
    const BattlePassConfig* pass = Pass();
    return engine::Clock::Current()->Now().AddDays(pass ? pass->DayDurations : 0);
}

// The experience notice on the bottom bar; a tap opens the battle pass.
void ShowExpNotice(int exp) {
    // The interface hooks may be unset; GoTo is tested at the tap, not when the notice is shown.
    if (!UserDataLinks::ShowBottomNotification) return;
    UserDataLinks::ShowBottomNotification(UserDataLinks::Text("BattlePassExp") + " +" + std::to_string(exp),
                                          [] {
                                              if (UserDataLinks::GoTo)
                                                  UserDataLinks::GoTo(ShortcutType::BattlePass);
                                          });
}

}  // namespace

BattlePassData::BattlePassData() : BaseUserData(DATA_KEY::BATTLE_PASS_DATA, ::TypeName<BattlePassData>()) {}

void BattlePassData::Fields(SavedFields& f) {
    f.Field("CurrentSeasonIndex", CurrentSeasonIndex, 0);
    f.Field("CurrentLevel", CurrentLevel, 0);
    f.Field("CurrentExp", CurrentExp, 0);
    f.Field("NormalRewardIndex", NormalRewardIndex, 0);
    f.Field("PremiumRewardIndex", PremiumRewardIndex, 0);
    f.Field("IsPremium", IsPremium, false);
    f.Field("EndTime", EndTime, [] { return SeasonEndFromNow(); });
}

void BattlePassData::Load() {
    // Asked before the base load, which shadows the default like a stored value. If that shadow
    // stayed, Save would see no difference and each later load would make a new, later end.
    const bool endStored = ProtectedPrefs::HasKey(GetDataKey("EndTime"));
    BaseUserData::Load();
    // The end of a new player's first season is made at load; the next save
    // stores it.
    if (!endStored) ForgetShadow("EndTime");
}

// Levels count from 0, so with 30 levels the pass is maxed at 29. With no configuration 0 >= -1
// holds, which also makes it maxed.
bool BattlePassData::IsMaxed() const {
    const BattlePassConfig* pass = Pass();
    const int levels = pass ? pass->GetMaxLevel() : 0;
    return CurrentLevel >= levels - 1;
}

void BattlePassData::DoAction(QUEST_ACTION action) {
    if (IsMaxed()) return;
    const BattlePassConfig* pass = Pass();
    const int exp = pass ? pass->GetExpByAction(action) : 0;
    CurrentExp += exp;
    PlayerAction::AfterCommit([exp] { ShowExpNotice(exp); });

    // Each level gained pays its own need; the last level ends the climb.
    int gained = 0;
    // With needs of 100 and 150 and 270 experience, two levels are gained and 20 stays toward the
    // next.
    while (!IsMaxed()) {
        // `pass` needs no test here: IsMaxed is true without a configuration, so the loop body is
        // not entered.
        const int need = pass->GetExpNeed(CurrentLevel);
        // A need of 0 would otherwise give levels for nothing, and a negative one would add
        // experience.
        if (need <= 0 || CurrentExp < need) break;
        ++CurrentLevel;
        CurrentExp -= need;
        ++gained;
    }

    Save(true);
    // The event is raised even when no level was gained, since the experience may have changed.
    PlayerAction::AfterCommit([gained] {
        // One badge refresh per level gained.
        for (int i = 0; i < gained && UserDataLinks::RefreshBadge; ++i)
            UserDataLinks::RefreshBadge(ShortcutType::BattlePass);
        if (auto* hub = EventGlobalManager::Instance()) hub->OnUpdateBattlePass.Raise();
    });
}

std::int64_t BattlePassData::LevelBit(int level) {
    // The second modulo brings negative levels into 0 to 63: -1 gives 63, and 65 gives 1. The
    // shift is unsigned because bit 63 is the sign bit of the result.
    const int bit = ((level % 64) + 64) % 64;
    return static_cast<std::int64_t>(std::uint64_t{1} << bit);
}
