#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/routines/Routine.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/FilterType.h"
#include "game/config/enums/HERO.h"
#include "game/config/enums/MODE_PLAY.h"
#include "game/config/enums/REASON_FAIL_SCENE.h"
#include "game/config/enums/STATE_ELEMENT.h"
#include "game/config/enums/STATE_TRAINING.h"
#include "game/config/enums/ShowResult.h"
#include "game/config/enums/ZONE.h"

class AbsPlayerController;
struct DamageInTraining;
class HeroBaseStat;
struct ProfileModel;

// The run state: values several subsystems read and write while the game
// runs, never saved. Everything is static and starts from its default when
// the process starts; reloading the splash scene keeps the values. Main
// thread only. The state and the rules that need nothing above core live
// here; the flows that need higher layers (ads, mail, the player model, the
// backend) forward to what those layers set in ContextLinks.
class Context {
  public:
    Context() = delete;

    // The saved model was loaded once in this process; persistent managers
    // created again by a splash reload destroy themselves when it is set.
    static bool isInit;
    // Puts the run state back to its values at process start (isInit and
    // the colour constants aside): a launch that loads the saved model anew
    // inherits nothing from an earlier run in the same process.
    static void ResetRunState();
    // Where new units appear on the main field (z = 0).
    static engine::Vector3 posSpawnHero;
    // Campaign damage dealt per hero.
    static std::map<HERO, double> listDmgTeam;
    // Why the last campaign stage was lost (TIME_OUT, the 0 value, at start).
    static REASON_FAIL_SCENE reasonFail;
    static bool isGameOver;
    // The unit the player holds or selected on the main field, or none.
    static engine::Ref<AbsPlayerController> selectedHero;
    static engine::Color colorArmorNegation;  // 7, 219, 237, 255 of 255
    static engine::Color colorCrit;           // 213, 132, 4, 255 of 255
    static STATE_TRAINING stateTraining;
    // Per-unit tallies of the two training teams; empty until the mode sets them.
    static std::vector<DamageInTraining> listDmgPlayer;
    static std::vector<DamageInTraining> listDmgCompetitor;
    static float timeStartFightTraining;
    // Stat records of the training opponent of the selected floor.
    static std::vector<std::shared_ptr<HeroBaseStat>> listDataCompetitor;
    static MODE_PLAY modePlay;
    static STATE_ELEMENT stateElement;
    static int selectedElementStage;
    static ZONE selectedElementZone;
    // Damage per hero against the element boss.
    static std::map<HERO, double> listDmgElementPlayer;
    // A campaign stage is running.
    static bool isInStage;
    // Novice bullets are drawn faded (the formation holds more than 3 heroes).
    static bool isBlurNoviceBullet;
    static engine::Color colorBlurNoviceBullet;  // 1, 1, 1, 0.5
    // Campaign heroes whose shot sounds are played.
    static std::vector<HERO> listHeroMaxVolume;
    // Completion action of the last rewarded-video request.
    static std::function<void()> callbackVideoFinished;
    // Last known backend answer whether new mail waits.
    static bool isNewMail;

    // Novice scale tables by scale type; entry i is the novice of HERO code i + 1.
    static const std::vector<float> scaleHero1;
    static const std::vector<float> scaleHero2;
    static const std::vector<float> scaleHero3;
    static const std::vector<float> scaleHero4;
    static const std::vector<float> scaleHero5;

    // The stored login profile; without one a new empty profile each call
    // (never stored, never the same object).
    // A template so that core names the profile without including it: the
    // caller's file includes game/online/ProfileModel.h.
    template <typename P = ProfileModel>
    static std::shared_ptr<P> CurrentUserProfile() {
        return profile ? profile : std::make_shared<P>();
    }
    static void SetCurrentUserProfile(std::shared_ptr<ProfileModel> value) { profile = std::move(value); }
    // The names the online services use for the same profile.
    template <typename P = ProfileModel>
    static std::shared_ptr<P> CurrentUserPlayfabProfile() {
        return CurrentUserProfile<P>();
    }
    static void SetCurrentUserPlayfabProfile(std::shared_ptr<ProfileModel> value) {
        SetCurrentUserProfile(std::move(value));
    }

    // Scale table of a scale type 0..4 (scaleHero1..scaleHero5); nullptr otherwise.
    static const std::vector<float>* GetScaleHero(int typeScale);
    // Scale of the novice with this code under the scale type: entry code - 1
    // of its table, 1 when there is no table or no such entry.
    static float GetScaleNovice(int typeScale, HERO code);

    // The element zones open today, by the local weekday: Monday THUNDER,
    // Tuesday WOOD, Wednesday FIRE, Thursday WATER, Friday THUNDER and FIRE,
    // Saturday WOOD and WATER, Sunday all four (in zone order).
    static std::vector<ZONE> GetZoneUnlockElementMode();

    // The damage of one hit, in single precision: 0 when atk is not above def
    // without armour negation; else (1 + (extraDmg - dmgReduce) / 100) x
    // ((atk - d) x (1 + critDmg / 100)) x the element factor, d being def, or
    // 0 with armour negation. Percentages in; never below 0 (a hit never heals).
    static float CompareDamage(float atk, float def, ELEMENT elementAttack, ELEMENT elementTakeDmg,
                               float extraDmg, float dmgReduce, bool isArmorNegation, float critDmg);
    // The element factor: the hero configuration's type-effect percentage / 100
    // (1 without a configuration).
    static float CompareDamageByElement(ELEMENT elementAttack, ELEMENT elemenTakeDmg);
    // Start of the current weekly period: the most recent Wednesday 00:00 UTC
    // (today when today is a Wednesday).
    static engine::DateTime GetTimeResetEvent();
    // The best-time target of a stage, in seconds: by the stage's share of the
    // current zone's best stage (1 without one), below 0.7 15, 0.8 21, 0.9 30, 0.95 45, else 60.
    static int GetTimeBestStage(int stage);
    // The heroes the selected element zone admits: zones 1 to 3 give zone + 4
    // (THUNDER_WOOD, WOOD_FIRE, FIRE_WATER), every other zone WATER_THUNDER.
    static FilterType GetHeroTypeCanUseElementMode();
    // Index of the element boss: the selected stage, + 4 for WOOD, + 8 for
    // FIRE and every other zone (WATER included).
    static int GetIndexBossElementMode();

    // Mails the power-up pack rewards due at the player's level: pack p sends
    // one mail at each of the levels 50 x (p / 3) + 5, + 10 ... + 50, as soon
    // as the level is reached; a pack done with its 10 mails leaves the list.
    // Saves the shop part with upload. Nothing before the model is loaded.
    static void CheckRewardPowerUpPack();

    // The rewarded-video request for reason: a video when one is ready, else
    // an interstitial, else (or without internet) a 2-second warning. The
    // callback runs only for a video or an interstitial watched to the end.
    static void ShowVideoAds(const std::string& reason, std::function<void()> callbackVideoFinished);
    // The squad's shot-sound level: 0 while the saved model is not loaded or
    // the campaign formation is empty, 1 with fewer than 4 heroes, else 2.
    static int GetVolumeSoundShootPlayer();
    // The shot-sound heroes: the three campaign-formation heroes of highest
    // combat point (equal points keep formation order) into
    // listHeroMaxVolume, then OnReloadSoundPlayerShoot.
    static void GetVolumeListHero();
    static void HandleShowResult(ShowResult result, const std::string& reason);

    // Sends the nickname to the backend; after a good reply, while a ranking
    // season runs, the best ranking stage again so the ranking shows the name.
    static void ChangeName();
    // Whether mail waits: at once from the local mail, else the last answer of
    // the backend while a new one is asked for. At most one request is in
    // flight, and none sooner than MailRequestInterval after the last.
    static bool GetNoticeMail();
    // Seconds of real time between two mail requests (the Mail badge's timer).
    static constexpr double MailRequestInterval = 300.0;

    // Routines for a behaviour to start (StartRoutine): callback once after
    // delay seconds of game time; callback count times, delay apart (the
    // first at once), then callbackEnd; the background load of a scene.
    static engine::Routine IECallback(float delay, std::function<void()> callback);
    static engine::Routine IECallbackLoop(float delay, float count, std::function<void()> callback,
                                          std::function<void()> callbackEnd);
    static engine::Routine LoadSceneAsync(int buildIndex);
    // Quits the application (it saves on the way out); the one quit of the game.
    static void ExitGame();

  private:
    static std::shared_ptr<ProfileModel> profile;
};
