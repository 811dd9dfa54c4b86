/*
 * Holds the starting values of the shared run state and the rules computed from it: novice scales,
 * hit damage, open element zones, boss index, stage time targets and the weekly period start.
 * Battle, training and element modes write the static fields, and several of the methods read the
 * same fields back, so a mode, zone or stage has to be selected before its rule is asked. Flows
 * that need ads, mail or the player model pass through ContextLinks and fall back to a harmless
 * default while a link is unset. The routines at the end do nothing until a behaviour starts them.
 */
#include "game/core/Context.h"

#include <utility>

#include "engine/platform/Clock.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/core/ContextLinks.h"
#include "game/core/DamageInTraining.h"
#include "game/core/Yielders.h"

bool Context::isInit = false;
engine::Vector3 Context::posSpawnHero = engine::Vector3::zero();
std::map<HERO, double> Context::listDmgTeam;
REASON_FAIL_SCENE Context::reasonFail = REASON_FAIL_SCENE::TIME_OUT;
bool Context::isGameOver = false;
engine::Ref<AbsPlayerController> Context::selectedHero;
engine::Color Context::colorArmorNegation = engine::Color::FromBytes(7, 219, 237, 255);
engine::Color Context::colorCrit = engine::Color::FromBytes(213, 132, 4, 255);
STATE_TRAINING Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
// The header only forward-declares DamageInTraining; these vector definitions need the complete
// type, hence the include of DamageInTraining.h above.
std::vector<DamageInTraining> Context::listDmgPlayer;
std::vector<DamageInTraining> Context::listDmgCompetitor;
float Context::timeStartFightTraining = 0.0f;
std::vector<std::shared_ptr<HeroBaseStat>> Context::listDataCompetitor;
MODE_PLAY Context::modePlay = MODE_PLAY::NORMAL_MODE;
STATE_ELEMENT Context::stateElement = STATE_ELEMENT::CHOOSE_STAGE;
int Context::selectedElementStage = 1;
ZONE Context::selectedElementZone = ZONE::FIRE;
std::map<HERO, double> Context::listDmgElementPlayer;
bool Context::isInStage = false;
bool Context::isBlurNoviceBullet = false;
engine::Color Context::colorBlurNoviceBullet{1.0f, 1.0f, 1.0f, 0.5f};
std::vector<HERO> Context::listHeroMaxVolume;
std::function<void()> Context::callbackVideoFinished;
bool Context::isNewMail = false;

const std::vector<float> Context::scaleHero1{1.217f, 1.217f};
const std::vector<float> Context::scaleHero2{1.174f, 1.174f, 1.167f, 1.167f};
const std::vector<float> Context::scaleHero3{1.13f, 1.13f, 1.125f, 1.125f, 1.12f, 1.12f};
const std::vector<float> Context::scaleHero4{1.087f, 1.087f, 1.083f, 1.083f, 1.08f, 1.08f, 1.077f, 1.077f};
// Seven entries, as authored: NOVICE8 and above keep scale 1 under this type.
const std::vector<float> Context::scaleHero5{1.043f, 1.043f, 1.042f, 1.042f, 1.04f, 1.04f, 1.038f};

// A shared_ptr may be defined and reset while ProfileModel is incomplete, because its deleter is
// fixed where the object is created. That lets this source do without the profile's header.
std::shared_ptr<ProfileModel> Context::profile;

// The values repeat the initialisers above by hand, so a changed default or a new run-state field
// has to be entered in both places, or a relaunch in the same process starts differently from a
// fresh one.
void Context::ResetRunState() {
    posSpawnHero = engine::Vector3::zero();
    listDmgTeam.clear();
    reasonFail = REASON_FAIL_SCENE::TIME_OUT;
    isGameOver = false;
    selectedHero.reset();
    stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
    listDmgPlayer.clear();
    listDmgCompetitor.clear();
    timeStartFightTraining = 0.0f;
    listDataCompetitor.clear();
    modePlay = MODE_PLAY::NORMAL_MODE;
    stateElement = STATE_ELEMENT::CHOOSE_STAGE;
    selectedElementStage = 1;
    selectedElementZone = ZONE::FIRE;
    listDmgElementPlayer.clear();
    isInStage = false;
    isBlurNoviceBullet = false;
    listHeroMaxVolume.clear();
    // Drops a pending completion action together with whatever it captured, so it can't fire into
    // the new run.
    callbackVideoFinished = nullptr;
    isNewMail = false;
    // Also forgets the login profile: until one is set again, CurrentUserProfile hands out empty
    // throwaway objects.
    profile.reset();
}

// The pointer refers to a static table, so callers neither free it nor need to copy it, but they
// must test for nullptr.
const std::vector<float>* Context::GetScaleHero(int typeScale) {
    switch (typeScale) {
        case 0:
            return &scaleHero1;
        case 1:
            return &scaleHero2;
        case 2:
            return &scaleHero3;
        case 3:
            return &scaleHero4;
        case 4:
            return &scaleHero5;
        default:
            return nullptr;
    }
}

// Type 0 has two entries: code 2 reads index 1 and gives 1.217, while code 3 reads index 2, past
// the end, and gives 1. Code 0 becomes index -1 and also gives 1.
float Context::GetScaleNovice(int typeScale, HERO code) {
    const std::vector<float>* table = GetScaleHero(typeScale);
    int index = static_cast<int>(code) - 1;
    if (!table || index < 0 || index >= static_cast<int>(table->size())) return 1.0f;
    return (*table)[static_cast<std::size_t>(index)];
}

std::vector<ZONE> Context::GetZoneUnlockElementMode() {
    // Uses the local clock, whereas GetTimeResetEvent counts in UTC, so the two can change day at
    // different moments.
    switch (engine::Clock::Current()->Now().DayOfWeek()) {
        case 1:
            return {ZONE::THUNDER};
        case 2:
            return {ZONE::WOOD};
        case 3:
            return {ZONE::FIRE};
        case 4:
            return {ZONE::WATER};
        case 5:
            return {ZONE::THUNDER, ZONE::FIRE};
        case 6:
            return {ZONE::WOOD, ZONE::WATER};
        default:
            return {ZONE::THUNDER, ZONE::WOOD, ZONE::FIRE, ZONE::WATER};
    }
}

// Example: atk 150, def 50, extraDmg 20, dmgReduce 10, critDmg 50 and factor 1 give 1.1 x (100 x
// 1.5) = 165. With armour negation the same hit is 1.1 x (150 x 1.5) = 247.5.
float Context::CompareDamage(float atk, float def, ELEMENT elementAttack, ELEMENT elementTakeDmg,
                             float extraDmg, float dmgReduce, bool isArmorNegation, float critDmg) {
    // The final clamp can't replace this test: atk 50 against def 100 with dmgReduce 200 would
    // multiply -1 by -50 and deal 50 damage.
    if (atk <= def && !isArmorNegation) return 0.0f;
    const float d = isArmorNegation ? 0.0f : def;
    const float f = CompareDamageByElement(elementAttack, elementTakeDmg);
    // Each step rounded to float, in the order the formula multiplies.
    const float bonus = 1.0f + (extraDmg - dmgReduce) / 100.0f;
    const float hit = (atk - d) * (1.0f + critDmg / 100.0f);
    const float damage = bonus * hit * f;
    // A reduction above the bonus by more than 100 would heal the target.
    return damage > 0.0f ? damage : 0.0f;
}

float Context::CompareDamageByElement(ELEMENT elementAttack, ELEMENT elemenTakeDmg) {
    const ConfigManager* cfg = ConfigManager::Peek();
    // Without a configuration elements are neutral, so damage can still be computed.
    if (!cfg || !cfg->HeroSystemCfg) return 1.0f;
    return cfg->HeroSystemCfg->GetTypeEffectDmg(elementAttack, elemenTakeDmg) / 100.0f;
}

engine::DateTime Context::GetTimeResetEvent() {
    const engine::DateTime today = engine::Clock::Current()->UtcNow().Date();
    const int w = today.DayOfWeek();
    // Days count from Sunday as 0. Friday (5) goes back 2 days; Monday (1) has not reached this
    // week's Wednesday and goes back 5.
    return today.AddDays(w >= 3 ? 3 - w : -4 - w);
}

int Context::GetTimeBestStage(int stage) {
    const int zoneBest = ContextLinks::CurrentZoneBestStage ? ContextLinks::CurrentZoneBestStage() : 0;
    // A best stage of 0 is replaced by 1, which keeps the division below defined.
    const float best = zoneBest > 0 ? static_cast<float>(zoneBest) : 1.0f;
    const float r = static_cast<float>(stage) / best;
    // The bounds are exclusive: with a best stage of 10, stage 6 gives 15 seconds, but stage 7 is
    // exactly 0.7 and already gives 21.
    if (r < 0.7f) return 15;
    if (r < 0.8f) return 21;
    if (r < 0.9f) return 30;
    if (r < 0.95f) return 45;
    return 60;
}

FilterType Context::GetHeroTypeCanUseElementMode() {
    // The range test sends NONE and TOTAL, as well as WATER, to the fallback; FIRE (3) becomes
    // filter value 7.
    const int zone = EnumToInt(selectedElementZone);
    return zone >= 1 && zone <= 3 ? EnumFromInt<FilterType>(zone + 4) : FilterType::WATER_THUNDER;
}

// Stage 2 gives 2 in THUNDER, 6 in WOOD and 10 in FIRE. The steps of 4 keep the zones' indexes
// apart only for stages 1 to 4.
int Context::GetIndexBossElementMode() {
    switch (selectedElementZone) {
        case ZONE::THUNDER:
            return selectedElementStage;
        case ZONE::WOOD:
            return selectedElementStage + 4;
        default:
            return selectedElementStage + 8;
    }
}

// ---- flows of the layers above --------------------------------------------------

void Context::CheckRewardPowerUpPack() {
    if (ContextLinks::CheckRewardPowerUpPack) ContextLinks::CheckRewardPowerUpPack();
}

void Context::ShowVideoAds(const std::string& reason, std::function<void()> callback) {
    // With no link set the request is dropped and the callback never runs, so callers can't count
    // on an answer.
    if (ContextLinks::ShowVideoAds) ContextLinks::ShowVideoAds(reason, std::move(callback));
}

void Context::HandleShowResult(ShowResult result, const std::string& reason) {
    if (ContextLinks::HandleShowResult) ContextLinks::HandleShowResult(result, reason);
}

void Context::ChangeName() {
    if (ContextLinks::ChangeName) ContextLinks::ChangeName();
}

bool Context::GetNoticeMail() {
    return ContextLinks::GetNoticeMail ? ContextLinks::GetNoticeMail() : isNewMail;
}

int Context::GetVolumeSoundShootPlayer() {
    return ContextLinks::GetVolumeSoundShootPlayer ? ContextLinks::GetVolumeSoundShootPlayer() : 0;
}

void Context::GetVolumeListHero() {
    if (ContextLinks::GetVolumeListHero) ContextLinks::GetVolumeListHero();
}

// ---- routines ----------------------------------------------------------------------

engine::Routine Context::IECallback(float delay, std::function<void()> callback) {
    // The callback is taken by value so that the suspended routine owns it; a reference could
    // dangle by the time the delay ends.
    co_await Yielders::Get(delay);
    if (callback) callback();
}

engine::Routine Context::IECallbackLoop(float delay, float count, std::function<void()> callback,
                                        std::function<void()> callbackEnd) {
    // The wait follows each call, the last included: count 3 with delay 2 calls at 0, 2 and 4
    // seconds and ends at 6. A fractional count rounds up, so 2.5 also gives three calls; a count
    // of 0 or less goes straight to callbackEnd.
    while (count > 0.0f) {
        count -= 1.0f;
        if (callback) callback();
        co_await Yielders::Get(delay);
    }
    if (callbackEnd) callbackEnd();
}

engine::Routine Context::LoadSceneAsync(int buildIndex) {
    // A null operation ends the routine at once, so its completion alone doesn't prove that a
    // scene was loaded.
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(buildIndex);
    while (op && !op->isDone()) co_await engine::NextFrame();
}

void Context::ExitGame() {
    engine::Application::Quit();
}
