/*
 * Keeps one owner per unit code in a map and plays a cue only when the caller is that owner. The
 * owner is chosen at the code's first cue, and the death and despawn calls pass the role to the
 * first living unit of that code, novices searched before heroes. The unit lists come from a
 * component that Start looks for on goPlayerManager.
 */
#include "game/battle/PlayerSoundManager.h"

#include "engine/objects/GameObject.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/IObject.h"
#include "game/battle/IPlayerManager.h"
#include "game/ui/AudioAssistant.h"

namespace {
int IdOf(const AbsPlayerController* unit) {
    return static_cast<int>(unit->codeName);
}
}  // namespace

void PlayerSoundManager::Start() {
    if (goPlayerManager && !playerManager) {
        // The interface is not a component type itself, so the components are tried one by one
        // with a cast.
        for (engine::Component* c : goPlayerManager->GetComponents<engine::Component>())
            if (auto* m = dynamic_cast<IPlayerManager*>(c)) {
                playerManager = m;
                break;
            }
    }
    playerHoldKeySound.clear();
}

bool PlayerSoundManager::IsLiving(const AbsPlayerController* unit) {
    if (!unit || !unit->gameObject()->activeInHierarchy()) return false;
    // Hit points count once the unit is set up for its life.
    const auto* object = dynamic_cast<const IObject*>(unit);
    // A unit not yet set up counts as living, whatever its hit points read.
    return !object || !object->isInit || object->HpCurrent() > 0;
}

AbsPlayerController* PlayerSoundManager::FirstLiving(int id) const {
    if (!playerManager) return nullptr;
    for (const auto* list : {&playerManager->GetPlayerNormal(), &playerManager->GetPlayerElite()})
        for (const auto& u : *list)
            if (u && IdOf(u) == id && IsLiving(u)) return u;
    return nullptr;
}

void PlayerSoundManager::PlaySound(AbsPlayerController* unit, TYPE_SOUND type) {
    if (type == TYPE_SOUND::NONE || !unit) return;
    const int id = IdOf(unit);
    auto it = playerHoldKeySound.find(id);
    // A stored owner can be empty when none was living or its object is gone; the next caller then
    // takes the role.
    if (it == playerHoldKeySound.end())
        it = playerHoldKeySound.emplace(id, FirstLiving(id)).first;
    else if (!it->second)
        it->second = unit;
    if (it->second.get() == unit) AudioAssistant::Shot(type);
}

void PlayerSoundManager::OnDespawnPlayer(int id) {
    if (auto it = playerHoldKeySound.find(id); it != playerHoldKeySound.end()) it->second = FirstLiving(id);
}

void PlayerSoundManager::OnPlayerDie(AbsPlayerController* unit) {
    if (!unit) return;
    auto it = playerHoldKeySound.find(IdOf(unit));
    if (it != playerHoldKeySound.end() && it->second.get() == unit) it->second = FirstLiving(IdOf(unit));
}
