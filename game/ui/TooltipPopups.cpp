/*
 * Both calls accept their arguments and do nothing; the void casts keep the compiler from warning
 * about unused parameters.
 */
#include "game/ui/TooltipPopups.h"

void TooltipPopups::ShowMini(const std::string& text, engine::Vector3 position) {
    (void)text;
    (void)position;
}

void TooltipPopups::ShowShortcuts(const std::string& key, engine::Vector3 position,
                                  const std::vector<ShortcutType>& shortcuts) {
    (void)key;
    (void)position;
    (void)shortcuts;
}
