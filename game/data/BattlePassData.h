#pragma once

#include <cstdint>

#include "engine/platform/DateTime.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/data/BaseUserData.h"

// The seasonal battle pass: season, level and experience, the claimed free
// and premium rewards, the premium flag and the season's end. Keys
// "BattlePassData_<field>"; the two claim words in the 64-bit form.
class BattlePassData : public BaseUserData {
  public:
    int CurrentSeasonIndex = 0;           // from 0 (shown as index + 1)
    int CurrentLevel = 0;                 // from 0
    int CurrentExp = 0;                   // toward the next level
    std::int64_t NormalRewardIndex = 0;   // bit (level mod 64): free reward claimed
    std::int64_t PremiumRewardIndex = 0;  // bit (level mod 64): premium reward claimed
    bool IsPremium = false;
    engine::DateTime EndTime;  // end of the season (local)

    BattlePassData();

    // Reads every field; a store without an end gets now plus the season's
    // days, which the next save stores.
    void Load() override;

    // At or beyond the last level of the configuration.
    bool IsMaxed() const;
    // Awards the action's experience: shows it on the bottom bar (a tap opens
    // the battle pass), then gains levels while the experience covers each
    // level's own need, up to the last level (a need of 0 or less gains
    // none). Raises OnUpdateBattlePass and saves with upload. Nothing at the
    // last level.
    void DoAction(QUEST_ACTION action);

    // The claim bit of a level in NormalRewardIndex / PremiumRewardIndex.
    static std::int64_t LevelBit(int level);

  protected:
    void Fields(SavedFields& f) override;
};
