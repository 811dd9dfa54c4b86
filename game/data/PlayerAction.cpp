#include "game/data/PlayerAction.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/storage/PrefsTransaction.h"

ActionResult PlayerAction::Run(std::string_view name, const std::function<bool()>& apply) {
    engine::PrefsTransaction tx;
    if (!apply()) {
        tx.Rollback();
        return ActionResult::Refused;
    }
    if (tx.Commit()) return ActionResult::Done;
    engine::LogError("[PlayerAction] " + std::string(name) +
                     ": the store took none of it; the changed parts write it at their next save");
    return ActionResult::NotStored;
}
