#pragma once

#include "game/battle/AbsHealthBar.h"

// The boss bar of a screen: a filled image shown while the boss fights (the
// boss's moves show and hide it), not hidden after the hits.
class HealthBossBar : public AbsHealthBar {
  public:
    // The bar component on a screen's bar group with its fill; added the
    // first time.
    static HealthBossBar* On(engine::GameObject& bar, engine::ui::Image* fill);
};
