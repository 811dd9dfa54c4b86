#include "game/data/PlayerAction.h"

#include <string>

#include "engine/platform/Log.h"

void PlayerAction::NotStored(std::string_view name) {
    engine::LogError("[PlayerAction] " + std::string(name) +
                     ": the store took none of it; the changed parts write it at their next save");
}
