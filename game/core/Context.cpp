#include "game/core/Context.h"

#include <utility>

#include "engine/platform/Clock.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/HeroBaseStat.h"
#include "game/data/RewardList.h"
#include "game/modes/DamageInTraining.h"
#include "game/online/ProfileModel.h"

bool Context::isInit = false;
engine::Vector3 Context::posSpawnHero = engine::Vector3::zero();
std::map<HERO, double> Context::listDmgTeam;
REASON_FAIL_SCENE Context::reasonFail = REASON_FAIL_SCENE::TIME_OUT;
bool Context::isGameOver = false;
RewardList Context::listRewardReturn;
engine::Ref<AbsPlayerController> Context::selectedHero;
engine::Color Context::colorArmorNegation = engine::Color::FromBytes(7, 219, 237, 255);
engine::Color Context::colorCrit = engine::Color::FromBytes(213, 132, 4, 255);
STATE_TRAINING Context::stateTraining = STATE_TRAINING::CHOOSE_LEVEL;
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

std::shared_ptr<ProfileModel> Context::profile;

std::shared_ptr<ProfileModel> Context::CurrentUserProfile() {
    if (profile) return profile;
    return std::make_shared<ProfileModel>();
}

void Context::SetCurrentUserProfile(std::shared_ptr<ProfileModel> value) {
    profile = std::move(value);
}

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

float Context::GetScaleNovice(int typeScale, HERO code) {
    const std::vector<float>* table = GetScaleHero(typeScale);
    int index = static_cast<int>(code) - 1;
    if (!table || index < 0 || index >= static_cast<int>(table->size())) return 1.0f;
    return (*table)[static_cast<std::size_t>(index)];
}

std::vector<ZONE> Context::GetZoneUnlockElementMode() {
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
