/*
 * Answers whether mail waits and clears the links that other subsystems set.
 */
#include "game/ui/FeatureLinks.h"

#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"

bool FeatureLinks::NoticeMail() {
    // A set link decides alone: the saved mail is not looked at even when it answers false.
    if (GetNoticeMail) return GetNoticeMail();
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->Other) return false;
    for (const MailData& m : user->Other->listMail)
        if (m.status == 0 || (m.status == 1 && !m.RewardQuality.empty())) return true;
    return false;
}

void FeatureLinks::Reset() {
    GetNoticeMail = nullptr;
    SocialLogin = nullptr;
    LogTutProgress = nullptr;
}
