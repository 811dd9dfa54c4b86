#pragma once

#include <functional>
#include <string>

#include "game/config/enums/Tutorial.h"

// What badges, navigation and tutorials call in subsystems not built yet
// (the run state's Context::GetNoticeMail, the social login, the tutorial
// analytics), reached through one place; each link is set by the subsystem
// that answers it, and an unset link falls back as named here.
struct FeatureLinks {
    FeatureLinks() = delete;

    // Whether mail waits. Unset: a mail of the saved model that is unread,
    // or read with rewards still attached.
    static inline std::function<bool()> GetNoticeMail;

    // Starts the first social-network login. Unset: a logged warning.
    static inline std::function<void()> SocialLogin;

    // AnalyticManager::LogTutProgress: a finished tutorial step. Unset: not logged.
    static inline std::function<void(::Tutorial, int step)> LogTutProgress;

    static bool NoticeMail();
    // Unsets every link (tests).
    static void Reset();
};
