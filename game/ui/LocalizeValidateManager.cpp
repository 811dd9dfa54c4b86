/*
 * Runs the placeholder check over a table and returns its report count.
 */
#include "game/ui/LocalizeValidateManager.h"

#include "game/ui/LocalizeRude1.h"

int LocalizeValidateManager::CheckRude(const Localization::Dictionary& table) {
    LocalizeRude1 rude;
    return rude.Rude(table);
}
