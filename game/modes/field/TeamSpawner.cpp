#include "game/modes/field/TeamSpawner.h"

#include <cmath>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/UnitTemplates.h"
#include "game/bullets/shots/ShotTemplates.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"

namespace {
AbsPlayerController* MakeUnit(HERO codeName, engine::Vector3 position) {
    ShotTemplates::RegisterAll();
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroConfig* row = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(codeName) : nullptr;
    if (row && UnitTemplates::EnsurePrefab(row->Prefab))
        if (engine::GameObject* go = engine::Object::Instantiate(row->Prefab, nullptr, position))
            if (auto* unit = go->GetComponent<AbsPlayerController>()) return unit;
    engine::GameObject* go = engine::GameObject::Create(std::string(EnumName(codeName)));
    go->transform()->SetPosition(position);
    auto* unit = go->AddComponent<AbsPlayerController>();
    unit->codeName = codeName;
    return unit;
}
}  // namespace

AbsPlayerController* TeamSpawner::Spawn(HERO codeName, engine::Vector3 position, engine::Quaternion rotation,
                                        IPlayerManager* manager, std::shared_ptr<IObjectList> competitors,
                                        int idGroup, bool isTraining) {
    if (codeName == HERO::NONE || codeName == HERO::TOTAL) return nullptr;
    AbsPlayerController* unit = MakeUnit(codeName, {position.x, position.y, 0.0f});
    engine::Transform* t = unit->transform();
    t->SetRotation(rotation);
    unit->SetTypeAppear(3);
    unit->IdGroup = idGroup;
    unit->codeName = codeName;
    // A unit without its template's parts (no authored template) stays bare.
    if (unit->GetComponent<InterfacePlayerController>()) {
        unit->InitFirst(EnumToInt(codeName));
        unit->Init(manager, isTraining);
    }
    unit->Competitor = std::move(competitors);
    engine::Vector3 s = t->localScale();
    t->SetLocalScale({idGroup == 1 ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
    return unit;
}
