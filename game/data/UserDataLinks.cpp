/*
 * Clears the links and supplies the fallbacks for two of them, so callers of Text and TutorialDone
 * need no test of their own.
 */
#include "game/data/UserDataLinks.h"

// The links are static and outlive any single test, so one left set would leak into the next. The
// list is kept by hand: a link added to the struct needs its line here as well.
void UserDataLinks::Reset() {
    UpdateBuff = nullptr;
    HeroStat = nullptr;
    HeroCombatPoint = nullptr;
    HeroElementCombatPoint = nullptr;
    RefreshBadge = nullptr;
    LogEarnCurrency = nullptr;
    LogSpentCurrency = nullptr;
    SpawnOnField = nullptr;
    EmptyFieldPosition = nullptr;
    FieldIsRushing = nullptr;
    MaxHeroInBattle = nullptr;
    MaxRushCount = nullptr;
    RushCooldown = nullptr;
    LevelPerRush = nullptr;
    AdditionalLevelPerRush = nullptr;
    CurrentTeamTactic = nullptr;
    UpdateFormationBuff = nullptr;
    UpdateTeamTaticElementBuff = nullptr;
    PlaySound = nullptr;
    ShowWarning = nullptr;
    ShowReward = nullptr;
    ConfirmSpend = nullptr;
    LogRevenueFromIAP = nullptr;
    LogFirstIAP = nullptr;
    ScheduleNotification = nullptr;
    CancelNotification = nullptr;
    ScheduleReminder = nullptr;
    MoveReminder = nullptr;
    CancelReminder = nullptr;
    SocialLoggedIn = nullptr;
    ChangeName = nullptr;
    InitHeroParameters = nullptr;
    GetVolumeListHero = nullptr;
    Localize = nullptr;
    IsTutorialDone = nullptr;
    DismissTutorial = nullptr;
    ShowTopNotification = nullptr;
    ShowBottomNotification = nullptr;
    GoTo = nullptr;
    ShowLoadingPopup = nullptr;
    CloseLoadingPopup = nullptr;
    DeviceShare = nullptr;
    QueuePopup = nullptr;
    ShowConfirm = nullptr;
}

std::string UserDataLinks::Text(std::string_view key) {
    // The fallback copies the key into a new string, so the result stays valid after the viewed
    // text is gone.
    return Localize ? Localize(key) : std::string(key);
}

bool UserDataLinks::TutorialDone(Tutorial tut) {
    return IsTutorialDone ? IsTutorialDone(tut) : true;
}
