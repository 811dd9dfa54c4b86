#pragma once

#include <functional>
#include <string>

#include "game/config/enums/Tutorial.h"

class RewardList;

// What badges and navigation call in other subsystems (the run state's
// Context::GetNoticeMail, the social login, the reward popup, analytics),
// reached through one place; each link is set by the subsystem that answers
// it, and an unset link falls back as named here.
struct FeatureLinks {
    FeatureLinks() = delete;

    // Whether mail waits. Unset: a mail of the saved model that is unread,
    // or read with rewards still attached.
    static inline std::function<bool()> GetNoticeMail;

    // Starts the first social-network login. Unset: a logged warning.
    static inline std::function<void()> SocialLogin;
    // Shows granted rewards in the reward popup. Unset: nothing shown (the grant stands).
    static inline std::function<void(const RewardList&)> ShowRewards;

    // AnalyticManager::LogTutProgress: a finished tutorial step. Unset: not logged.
    static inline std::function<void(::Tutorial, int step)> LogTutProgress;

    static bool NoticeMail();
    // Unsets every link (tests).
    static void Reset();
};
