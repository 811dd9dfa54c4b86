/*
 * Makes a player unit in two steps. Build creates the object from the hero's template or as a bare
 * unit, and Bind then ties it to the manager of the field that holds it. Neither step adds the
 * unit to a list.
 */
#include "game/modes/UnitFactory.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"

AbsPlayerController* UnitFactory::Build(HERO codeName, engine::Vector3 position) {
    // The hero's authored template when there is one; else a bare unit.
    ShotTemplates::RegisterAll();
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroConfig* row = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(codeName) : nullptr;
    // A missing config row, template or controller component leads to the bare unit below, so a
    // caller gets a unit for an unconfigured code too.
    if (row && UnitTemplates::EnsurePrefab(row->Prefab))
        if (engine::GameObject* go = engine::Object::Instantiate(row->Prefab, nullptr, position))
            if (auto* unit = go->GetComponent<AbsPlayerController>()) return unit;
    engine::GameObject* go = engine::GameObject::Create(std::string(EnumName(codeName)));
    go->transform()->SetPosition(position);
    auto* unit = go->AddComponent<AbsPlayerController>();
    unit->codeName = codeName;
    return unit;
}

void UnitFactory::Bind(AbsPlayerController& unit, HERO codeName, IPlayerManager* owner, bool isTraining) {
    // InitFirst runs only while interfaceController is null and has to come before Init.
    if (unit.interfaceController == nullptr && unit.GetComponent<InterfacePlayerController>()) {
        unit.InitFirst(EnumToInt(codeName));
        unit.Init(owner, isTraining);
    } else if (unit.interfaceController) {
        // A unit that has its controller gets only Init, so it can be bound again to another owner
        // or switched to training.
        unit.Init(owner, isTraining);
    }
}
