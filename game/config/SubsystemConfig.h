#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/config/enums/ShortcutType.h"
#include "game/config/enums/Tutorial.h"

class ConfigObject;
class ConfigReader;

// The player level that opens a feature, and the tutorials that decide
// whether its lock is shown and when it finally opens (NONE for none).
struct UnlockFeatureConfig {
    ShortcutType Shortcut = ShortcutType::NONE;
    int PlayerLevelRequire = 0;
    Tutorial TutRequireToShowLock = Tutorial::NONE;
    Tutorial TutRequireToShowUnlock = Tutorial::NONE;
};

// The alphabet event's rewards of one weekday: entry k is the reward of the
// k-th exchange of that day.
struct AlphabetReward {
    int Index = 0;
    std::vector<std::string> RewardType;
    std::vector<int> Amount;
};

// Offline, rush, freebie, rename, invites, the alphabet event and the
// player levels that open each feature.
class SubsystemConfig {
  public:
    float MaxOfflineHours = 0.0f;
    int BaseRushCount = 0;
    // Seconds for one rush charge to come back.
    int RushCooldown = 0;
    int BaseRushSkip = 0;
    // GEM price of the k-th rush bought in a day; the last entry beyond.
    std::vector<int> RushBuyCost;
    int RushCanBuy = 0;
    // By weekday: Sunday 0 .. Saturday 6.
    std::vector<AlphabetReward> AlphabetRewards;
    std::vector<std::string> FreebieRewardCodeName;
    std::vector<std::int64_t> FreebieRewardQuantity;
    int ChangeNameCost = 0;
    int NewHeroShareReward = 0;
    std::vector<std::string> LocalInviteCodeName;
    std::vector<std::int64_t> LocalInviteReward;
    std::vector<int> LocalInviteRequire;
    int LocalInviteLimitDay = 0;
    // The NOVICE10 merge (counted from 1) that gives a random legendary hero.
    int FirstLegendByNovice10 = 0;
    std::vector<UnlockFeatureConfig> ListUnlockFeature;

    // Carried by the table; no feature reads them.
    float OfflineBattleSpeed = 0.0f;
    float OfflineBattleReward = 0.0f;
    int IdleDurationToOffline = 0;
    float NoviceProductTimeFactor = 0.0f;
    int MaxNovice10 = 0;
    float ReturnSkipPercent = 0.0f;

    // PlayerLevelRequire of the FIRST row of the feature; 0 without one.
    int GetLevelUnlockFeature(ShortcutType feature) const;
    // Player level -> the features that open at it: levels ascending, each
    // list in row order (rows of equal level keep their authored order).
    // Built on first use and kept.
    const std::map<int, std::vector<ShortcutType>>& DicUnlockFeatureByLevel() const;
    // GEM price of a rush when `bought` were bought today; 0 without prices.
    int GetRushBuyCost(int bought) const;

    static std::unique_ptr<SubsystemConfig> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

  private:
    mutable std::once_flag unlockBuilt_;
    mutable std::map<int, std::vector<ShortcutType>> UnlockFeatureData;
};
