#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/config/ConfigReward.h"
#include "game/config/enums/TutEmotion.h"
#include "game/config/enums/TutObj.h"
#include "game/config/enums/TutProgressType.h"
#include "game/config/enums/TutType.h"
#include "game/config/enums/Tutorial.h"

class ConfigObject;

// One step of a tutorial: how it shows, what it points at, what finishing it
// grants and saves.
class TutConfig {
  public:
    ::Tutorial Tutorial = ::Tutorial::NONE;
    int Step = 0;
    TutType Type = TutType::NONE;
    TutEmotion Emotion = TutEmotion::NONE;
    std::vector<std::string> RewardCodeName;  // "NONE" entries grant nothing
    std::vector<std::int64_t> RewardQuantity;
    std::vector<TutObj> ListObject;  // targets, in order
    float ArrowOffsetY = 0.0f;
    TutProgressType ProgressType = TutProgressType::NONE;

    // Reads one row of TutSystemConfig.AllTuts and checks it.
    static TutConfig Read(ConfigObject& row);

    // Every (code, quantity) whose code name is not "NONE", merged by code name.
    ConfigRewardList GetAllReward() const;
};
