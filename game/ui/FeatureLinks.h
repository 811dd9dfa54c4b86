#pragma once

#include <functional>
#include <string>

// The shared rules of the run state that badges and navigation call
// (Context::GetNoticeMail, Context::ShowVideoAds), reached through one
// place until the run state's own versions stand; each falls back to the
// local rule named here.
struct FeatureLinks {
    FeatureLinks() = delete;

    // Whether mail waits. Unset: a mail of the saved model that is unread,
    // or read with rewards still attached.
    static inline std::function<bool()> GetNoticeMail;
    // Asks for a rewarded video; onFinished runs only when it was watched.
    // Unset: no ad service, so a warning (AdsNoAds) and no reward.
    static inline std::function<void(const std::string& reason, std::function<void()> onFinished)>
        ShowVideoAds;

    static bool NoticeMail();
    static void ShowVideo(const std::string& reason, std::function<void()> onFinished);
    // Unsets both (tests).
    static void Reset();
};
