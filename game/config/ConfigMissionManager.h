#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/config/MissionRequire.h"
#include "game/config/MissionRewardConfig.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/RARITY.h"

class ConfigObject;
class ConfigReader;

// Candidate requirements of one mission star; each value of a new mission's
// requirement is drawn from its own array.
struct MissionRequireConfig {
    int STT = 0;
    int MissionStar = 0;
    std::vector<int> SlotHero;
    std::vector<int> StarRequire;
    std::vector<ELEMENT> ElementRequire;
    std::vector<RARITY> RarityRequire;
};

// Mission rewards (one list per mission card, one for the daily renewal)
// and the requirement rows by mission star.
class ConfigMissionManager {
  public:
    std::vector<MissionRewardConfig> listReward1;       // mission card 1 (type 0)
    std::vector<MissionRewardConfig> listReward2;       // mission card 2 (type 1)
    std::vector<MissionRewardConfig> listReward3;       // mission card 3 (type 2)
    std::vector<MissionRewardConfig> listRewardRandom;  // refresh and new day (any other type)
    std::vector<MissionRequireConfig> listRequire;
    std::vector<MissionRewardConfig> listReward;  // carried; nothing reads it

    static std::unique_ptr<ConfigMissionManager> Load(ConfigObject& root);
    void Validate(ConfigReader& reader) const;

    // The list a mission of `type` is drawn from.
    const std::vector<MissionRewardConfig>& GetRewardList(int type) const;
    // A weighted draw from that list: an integer roll in [0, last
    // ChanceCalculate) takes the first row whose ChanceCalculate is above it.
    // Null only for an empty list (refused by Validate).
    const MissionRewardConfig* GetMissionReward(int type) const;
    // The same rule for a given roll; the last row when no row is above it.
    const MissionRewardConfig* GetMissionRewardByRoll(int type, int roll) const;

    // First requirement row of that star, or null.
    const MissionRequireConfig* GetRequireConfig(int star) const;
    // A new requirement, each value drawn uniformly from its candidates;
    // nullopt when the star has no row (refused by Validate for every star
    // the reward lists use).
    std::optional<MissionRequire> GetMissionRequire(int star) const;
};
