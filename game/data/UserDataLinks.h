#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/config/TeamTactic.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/IAP_PRODUCT.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/config/enums/RESOURCE.h"
#include "game/config/enums/ShortcutType.h"
#include "game/config/enums/Tutorial.h"
#include "game/data/PushNotificationType.h"
#include "game/online/AnalyticEnum.h"

class HeroParameter;
class PushNotification;
class Reward;
class RewardList;

// Every call the player model makes into a subsystem outside game/data, in
// one place. Each link is set by the subsystem that answers it when that
// subsystem comes up; an unset link does nothing or gives the neutral answer
// named here, so the model also runs on its own (tools, tests).
struct UserDataLinks {
    UserDataLinks() = delete;

    // BuffManager::UpdateBuff: recompute the production and idle values.
    static inline std::function<void()> UpdateBuff;
    // A code's stat model (HeroParameterManager::GetHeroParameterByID); null unset.
    static inline std::function<HeroParameter*(HERO)> HeroStat;
    // The combat point of a hero's main stat total
    // (HeroParameterManager::GetHeroParameterByID(hero).statAll); 0 unset.
    static inline std::function<double(HERO)> HeroCombatPoint;
    // The combat point of a hero's element-mode stat total
    // (HeroParameterManager::GetHeroParameterByID(hero).statAllElementMode); 0 unset.
    static inline std::function<double(HERO)> HeroElementCombatPoint;
    // LocalNotification::Refresh of one feature's badge.
    static inline std::function<void(ShortcutType)> RefreshBadge;
    // AnalyticManager::LogEarnCurrency / LogSpentCurrency (the spent amount negative).
    static inline std::function<void(RESOURCE, AnalyticEnum::Action, std::int64_t)> LogEarnCurrency;
    static inline std::function<void(RESOURCE, AnalyticEnum::Action, std::int64_t)> LogSpentCurrency;
    // The main field (PlayerInGameManager::Spawn with isAddToData and isNew):
    // a unit of the code placed there; false when none was (unset, or the
    // hero already stands on the field).
    static inline std::function<bool(HERO, engine::Vector3)> SpawnOnField;
    // GetPositionPlayer::GetEmptyPosition: a free spot of the spawn grid;
    // the origin unset.
    static inline std::function<engine::Vector3()> EmptyFieldPosition;
    // The main field is in a rush (PlayerInGameManager.IsRush); false unset.
    static inline std::function<bool()> FieldIsRushing;
    // BuffManager's MaxHeroInBattle, MaxRushCount, RushCooldown,
    // LevelPerRush and AdditionalLevelPerRush; 0 unset.
    static inline std::function<int()> MaxHeroInBattle;
    static inline std::function<int()> MaxRushCount;
    static inline std::function<int()> RushCooldown;
    static inline std::function<int()> LevelPerRush;
    static inline std::function<int()> AdditionalLevelPerRush;
    // BuffManager's current tactic of a formation (0 campaign, 1 training,
    // other: element mode), none unset; UpdateFormationBuff and
    // UpdateTeamTaticElementBuff.
    static inline std::function<std::optional<TeamTactic>(int type)> CurrentTeamTactic;
    static inline std::function<void()> UpdateFormationBuff;
    static inline std::function<void()> UpdateTeamTaticElementBuff;

    // The player is told: the sound of a TYPE_SOUND member (by name), a
    // warning with the text of a localization key for some seconds, the
    // reward popup, and a spend confirmation whose OK runs `ok`. The texts
    // are localization key names (with the arguments of a format).
    static inline std::function<void(const std::string& sound)> PlaySound;
    static inline std::function<void(const std::string& key, float seconds)> ShowWarning;
    static inline std::function<void(const RewardList& rewards, const std::string& title, float seconds)>
        ShowReward;
    static inline std::function<void(const std::string& titleKey, const std::string& contentKey,
                                     const std::vector<std::string>& contentArgs,
                                     const std::string& buttonKey, const Reward& cost,
                                     std::function<void()> ok)>
        ConfirmSpend;
    // AnalyticManager::LogRevenueFromIAP / LogFirstIAP of a pack's store product.
    static inline std::function<void(IAP_PRODUCT)> LogRevenueFromIAP;
    static inline std::function<void(IAP_PRODUCT)> LogFirstIAP;
    // PushNotificationManager::ScheduleNotification (the text a localization
    // key, after whole seconds) and the cancelling of every one of a type.
    static inline std::function<void(PushNotificationType, const std::string& key, int seconds)>
        ScheduleNotification;
    static inline std::function<void(PushNotificationType)> CancelNotification;
    // The reminders of the timed features, one per record (PushNotificationManager
    // with a parameter; the platform services set them): schedule one whose
    // parameter names the record; move a recorded one (PushNotiData) by whole
    // minutes; cancel a recorded one.
    static inline std::function<void(PushNotificationType, const std::string& key, int seconds,
                                     const std::string& param)>
        ScheduleReminder;
    static inline std::function<void(const PushNotification&, int minutes)> MoveReminder;
    static inline std::function<void(const PushNotification&)> CancelReminder;
    // Context::ChangeName: the profile's nickname follows the social account's
    // name (DataManager::FbName) and is sent to the backend.
    static inline std::function<void()> ChangeName;
    // After the parts are loaded: HeroParameterManager::Init, then
    // Context::GetVolumeListHero.
    static inline std::function<void()> InitHeroParameters;
    static inline std::function<void()> GetVolumeListHero;

    // The backend client's social login reports a logged-in user
    // (FBManager::IsLogin); false unset.
    static inline std::function<bool()> SocialLoggedIn;

    // The UI side (set when the panel manager comes up).
    // The text of a key of the text table (Localization::Get); the key itself unset.
    static inline std::function<std::string(std::string_view)> Localize;
    // TutorialHelper::IsDone; every tutorial counts as done unset.
    static inline std::function<bool(Tutorial)> IsTutorialDone;
    // TutorialHelper::DismissTutorial.
    static inline std::function<void()> DismissTutorial;
    // A notice on the top / bottom bar with its tap action (TopNotification::Show,
    // BottomNotification::Show); nothing shows unset.
    static inline std::function<void(const std::string&, std::function<void()>)> ShowTopNotification;
    static inline std::function<void(const std::string&, std::function<void()>)> ShowBottomNotification;
    // The navigator (Shortcut::GoTo).
    static inline std::function<void(ShortcutType)> GoTo;
    // Opens the wait overlay for seconds (0: until closed; PopupLoading::Show)
    // and closes it when it is open (GUIManager's popupLoading).
    static inline std::function<void(int)> ShowLoadingPopup;
    static inline std::function<void()> CloseLoadingPopup;
    // GameManager::DeviceShare: the screen to the share sheet, then action; nothing unset.
    static inline std::function<void(std::function<void()> action)> DeviceShare;
    // Queues a popup opener behind the open popups (GUIManager::AddPopupQueue).
    static inline std::function<void(std::function<void()>)> QueuePopup;
    // A confirmation whose one answer runs action (PopupConfirm::Show without a cancel).
    static inline std::function<void(const std::string& title, const std::string& content,
                                     std::function<void()>)>
        ShowConfirm;

    // Localize, or the key itself.
    static std::string Text(std::string_view key);
    // IsTutorialDone, or true.
    static bool TutorialDone(Tutorial tut);

    // Unsets every link (tests).
    static void Reset();
};
