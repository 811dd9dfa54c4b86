/*
 * Gives a bar group its HealthBossBar, initialised only when first added, and links it to the
 * group and fill on every call.
 */
#include "game/battle/HealthBossBar.h"

#include "engine/objects/GameObject.h"

HealthBossBar* HealthBossBar::On(engine::GameObject& bar, engine::ui::Image* fill) {
    auto* own = bar.GetComponent<HealthBossBar>();
    if (!own) {
        own = bar.AddComponent<HealthBossBar>();
        own->InitFirst(own);
    }
    own->go_healthBar = &bar;
    own->imgHealth = fill;
    own->isUseScale = false;
    return own;
}
