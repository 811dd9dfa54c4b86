/*
 * Puts units on the main field and keeps the field's lists and the saved campaign formation in
 * step. Spawn does the work: it rejects codes that may not stand here, gets an object from
 * MakeUnit, binds it to this manager, lists it and, on request, records it in the profile. While
 * the manager lives, data code reaches Spawn and the rush flag through UserDataLinks, and
 * PlayerManagers holds it under NORMAL_MODE.
 */
#include "game/modes/PlayerInGameManager.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Resources.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/InterfacePlayerController.h"
#include "game/battle/PlayerManagers.h"
#include "game/battle/UnitTemplates.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroSystemConfig.h"
#include "game/data/FormationData.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"

void PlayerInGameManager::OnCreated() {
    SingletonDestroy<PlayerInGameManager>::OnCreated();
    PlayerManagers::Register(MODE_PLAY::NORMAL_MODE, this);
    UserDataLinks::SpawnOnField = [](HERO code, engine::Vector3 at) {
        PlayerInGameManager* field = PlayerInGameManager::Peek();
        // Units asked for through this link count as newly obtained and are saved; the caller
        // learns only whether one was placed.
        return field && field->Spawn(code, at, true, true) != nullptr;
    };
    UserDataLinks::FieldIsRushing = [] {
        return PlayerInGameManager::Peek() && PlayerInGameManager::Peek()->IsRush;
    };
}

void PlayerInGameManager::OnDestroy() {
    PlayerManagers::Unregister(MODE_PLAY::NORMAL_MODE, this);
    // The registration above names this instance, but the links are shared, so they stay when
    // another instance is the current one.
    if (Peek() && Peek() != this) return;
    UserDataLinks::SpawnOnField = nullptr;
    UserDataLinks::FieldIsRushing = nullptr;
}

AbsPlayerController* PlayerInGameManager::FindHero(HERO codeName) const {
    for (AbsPlayerController* unit : ListHeroes)
        if (unit && unit->codeName == codeName) return unit;
    return nullptr;
}

bool PlayerInGameManager::IsLose() const {
    // One living unit in either list settles it; null entries are skipped and count as neither
    // alive nor dead.
    for (const PlayerList* list : {&ListNovices, &ListHeroes})
        for (const AbsPlayerController* unit : *list)
            if (unit && !unit->IsDie()) return false;
    return true;
}

AbsPlayerController* PlayerInGameManager::MakeUnit(HERO codeName, engine::Vector3 position) {
    // The hero's authored template when there is one; else a bare unit.
    const ConfigManager* cfg = ConfigManager::Peek();
    const HeroConfig* row = cfg && cfg->HeroSystemCfg ? cfg->HeroSystemCfg->GetHeroByName(codeName) : nullptr;
    // The file check comes before Ensure, so a hero whose template file does not exist goes
    // straight to the bare unit below.
    if (row && !row->Prefab.empty() && engine::Resources::Exists("units/" + row->Prefab + ".json") &&
        UnitTemplates::Ensure(row->Prefab))
        if (engine::GameObject* go = engine::Object::Instantiate(row->Prefab, nullptr, position))
            if (auto* unit = go->GetComponent<AbsPlayerController>()) return unit;
    engine::GameObject* go = engine::GameObject::Create(std::string(EnumName(codeName)));
    go->transform()->SetPosition(position);
    auto* unit = go->AddComponent<AbsPlayerController>();
    // FindHero matches on codeName, so a bare unit needs it to be found.
    unit->codeName = codeName;
    return unit;
}

AbsPlayerController* PlayerInGameManager::Spawn(HERO codeName, engine::Vector3 position, bool isAddToData,
                                                bool isNew) {
    if (codeName == HERO::NONE || codeName == HERO::TOTAL) return nullptr;
    // The order of the HERO enum decides the list: codes up to NOVICE11 are novices and codes
    // above it are heroes. A new enumerator has to be placed accordingly.
    const bool isHero = EnumToInt(codeName) > EnumToInt(HERO::NOVICE11);
    // Checked before anything is created, so a refused hero leaves no object behind. Novices may
    // repeat.
    if (isHero && FindHero(codeName)) return nullptr;
    AbsPlayerController* unit = MakeUnit(codeName, position);
    // Newly obtained, dropped by the ship, or restored in place.
    unit->SetTypeAppear(isNew ? 4 : (isAddToData ? 1 : 0));
    // A bare unit has no InterfacePlayerController, so it skips the set-up but is still listed and
    // recorded.
    if (unit->interfaceController == nullptr && unit->GetComponent<InterfacePlayerController>()) {
        unit->InitFirst(EnumToInt(codeName));
        unit->Init(this, false);
    }
    (isHero ? ListHeroes : ListNovices).push_back(unit);
    if (isAddToData)
        if (UserProfile* p = UserProfile::Peek(); p && p->Formation) {
            // Heroes and novices are stored separately in the formation, both with their position.
            // Without isAddToData neither is touched, so a unit already recorded gains no second
            // record.
            if (isHero) {
                FormationUnit record(codeName);
                record.Position = position;
                p->Formation->CampaignFormation.push_back(record);
            } else {
                p->Formation->AddNovice(NoviceUnit{codeName, position});
            }
            p->Formation->Save(true);
        }
    return unit;
}
