#include "game/launch/ScreenLinks.h"

#include "engine/objects/Object.h"
#include "game/features/ProgressionLinks.h"
#include "game/modes/field/PlayerInGameManager.h"
#include "game/modes/production/BuffManager.h"
#include "game/modes/production/ShipController.h"

void ScreenLinks::Connect() {
    ProgressionLinks::ProductLimit = [] {
        return BuffManager::Peek() ? BuffManager::Peek()->ProductLimit : 0;
    };
    ProgressionLinks::MaxNoviceInBattle = [] {
        return BuffManager::Peek() ? BuffManager::Peek()->MaxNoviceInBattle : 0;
    };
    ProgressionLinks::ReturnRewardIncreased = [] {
        return BuffManager::Peek() ? BuffManager::Peek()->ReturnRewardIncreased : 0.0f;
    };
    ProgressionLinks::NovicesOnField = [] {
        PlayerInGameManager* field = PlayerInGameManager::Peek();
        return field ? static_cast<int>(field->GetPlayerNormal().size()) : 0;
    };
    ProgressionLinks::SetShipTierInfo = [](bool on) {
        if (auto* ship = engine::Object::FindObjectOfType<ShipController>()) ship->SetTierInfoActive(on);
    };
}
