#pragma once

#include <functional>
#include <string>

#include "game/config/enums/ShowResult.h"

// The flows of the run state (Context) that need layers above core: each is
// set by the layer that implements it when that layer comes up (the data
// layer with the player model, the backend client with itself, the UI with
// its links); unset, a flow does nothing or gives the neutral answer named here.
struct ContextLinks {
    ContextLinks() = delete;

    // The rewarded-video request and its result (RewardedVideo, ui/).
    static inline std::function<void(const std::string& reason, std::function<void()> callback)> ShowVideoAds;
    static inline std::function<void(ShowResult result, const std::string& reason)> HandleShowResult;
    // The nickname to the backend, and whether mail waits (KorvaPlayerRequests,
    // online/); the last backend answer unset.
    static inline std::function<void()> ChangeName;
    static inline std::function<bool()> GetNoticeMail;
    // The player model's run rules (ProfileRunRules, data/): the power-up pack
    // mails, the shot-sound level (0 unset) and heroes, and the current zone's
    // best stage (0 unset).
    static inline std::function<void()> CheckRewardPowerUpPack;
    static inline std::function<int()> GetVolumeSoundShootPlayer;
    static inline std::function<void()> GetVolumeListHero;
    static inline std::function<int()> CurrentZoneBestStage;
};
