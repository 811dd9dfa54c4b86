#include "game/data/UserDataLinks.h"

void UserDataLinks::Reset() {
    UpdateBuff = nullptr;
    HeroStat = nullptr;
    HeroCombatPoint = nullptr;
    HeroElementCombatPoint = nullptr;
    RefreshBadge = nullptr;
    LogEarnCurrency = nullptr;
    LogSpentCurrency = nullptr;
    SpawnGrantedHero = nullptr;
    GrantNovices = nullptr;
    DoQuestActions = nullptr;
    SocialLoggedIn = nullptr;
    ChangeName = nullptr;
    InitHeroParameters = nullptr;
    GetVolumeListHero = nullptr;
}
