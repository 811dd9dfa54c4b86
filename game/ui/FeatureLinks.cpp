#include "game/ui/FeatureLinks.h"

#include "game/data/MailData.h"
#include "game/data/OtherData.h"
#include "game/data/UserProfile.h"
#include "game/ui/KEY_LOCALIZATION.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"

bool FeatureLinks::NoticeMail() {
    if (GetNoticeMail) return GetNoticeMail();
    const UserProfile* user = UserProfile::Peek();
    if (!user || !user->Other) return false;
    for (const MailData& m : user->Other->listMail)
        if (m.status == 0 || (m.status == 1 && !m.RewardQuality.empty())) return true;
    return false;
}

void FeatureLinks::ShowVideo(const std::string& reason, std::function<void()> onFinished) {
    if (ShowVideoAds) {
        ShowVideoAds(reason, std::move(onFinished));
        return;
    }
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::AdsNoAds), 2.0f);
}

void FeatureLinks::Reset() {
    GetNoticeMail = nullptr;
    ShowVideoAds = nullptr;
    CheckRushCondition = nullptr;
    SocialLogin = nullptr;
    ShowRewards = nullptr;
    LogTutProgress = nullptr;
}
