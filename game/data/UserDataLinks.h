#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "game/config/enums/HERO.h"
#include "game/config/enums/QUEST_ACTION.h"
#include "game/config/enums/RESOURCE.h"
#include "game/config/enums/ShortcutType.h"
#include "game/online/AnalyticEnum.h"

class HeroParameter;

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
    // The field side of a hero copy granted in the normal play mode: when the
    // campaign formation holds fewer units than BuffManager.MaxHeroInBattle
    // and none of this hero, it is spawned at an empty field position
    // (PlayerInGameManager::Spawn, added to the saved data, marked new).
    // True when it was spawned; false unset.
    static inline std::function<bool(HERO)> SpawnGrantedHero;
    // A grant of `count` novices: each at an empty field position, spawned in
    // the normal play mode, else appended to the campaign novices with the
    // formation saved.
    static inline std::function<void(HERO, std::int64_t)> GrantNovices;
    // QuestData::DoQuestAction with the collect tally of one grant.
    static inline std::function<void(const std::map<QUEST_ACTION, int>&)> DoQuestActions;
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

    // Unsets every link (tests).
    static void Reset();
};
