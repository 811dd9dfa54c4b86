/*
 * Fills a unit's combat numbers from a hero's model or a given record, and changes its hit points
 * through SetHPCurrent, which also tells TargetList about the write. A missing model or record is
 * replaced by an empty one.
 */
#include "game/battle/PlayerParameter.h"

#include <utility>

#include "game/battle/AbsPlayerController.h"
#include "game/battle/HeroBaseStat.h"
#include "game/battle/HeroParameterManager.h"
#include "game/battle/find/TargetList.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"

PlayerParameter::PlayerParameter() : statAll(std::make_shared<HeroBaseStat>()) {}

void PlayerParameter::Init(AbsPlayerController* unit, bool isTraining) {
    controller = unit;
    HeroParameterManager* keeper = HeroParameterManager::Instance();
    HeroParameter* model = keeper && unit ? keeper->GetHeroParameterByID(unit->ID()) : nullptr;
    if (model && model->statAll) {
        statAll = isTraining ? model->statAllTraining() : model->statAll;
        SetHPCurrent(statAll->HP);
        // Codes up to 11 are novices, which take no star from the model.
        if (unit->ID() > 11) unit->SetStar(model->star);
    } else {
        statAll = std::make_shared<HeroBaseStat>();
        SetHPCurrent(0.0);
    }
    elementType = ELEMENT::NONE;
    if (ConfigManager* cfg = ConfigManager::Instance(); cfg && cfg->HeroSystemCfg && unit)
        if (const HeroConfig* row = cfg->HeroSystemCfg->GetHeroByName(static_cast<HERO>(unit->ID())))
            elementType = row->Element;
}

void PlayerParameter::Init(std::shared_ptr<HeroBaseStat> baseStat, int star) {
    statAll = baseStat ? std::move(baseStat) : std::make_shared<HeroBaseStat>();
    SetHPCurrent(statAll->HP);
    // The unit is known here only if controller was set earlier, for instance by the other Init;
    // otherwise the star is dropped.
    if (controller) controller->SetStar(star);
}

void PlayerParameter::ResetHP() {
    SetHPCurrent(statAll->HP);
}

void PlayerParameter::TakeDamage(double damage) {
    // Damage past the remaining hit points is cut off: 30 left and 50 taken gives 0.
    const double left = HPCurrent - damage;
    SetHPCurrent(left <= 0.0 ? 0.0 : left);
}

void PlayerParameter::SetHPCurrent(double hp) {
    HPCurrent = hp;
    TargetList::NoteHpWrite();
}
