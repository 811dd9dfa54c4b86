#pragma once

#include "game/battle/AbsHealthBar.h"

namespace engine {
class SpriteRenderer;
}
class InterfacePlayerController;

// A player unit's bar: background and fill sprites drawn behind the units,
// or above them for the selected hero.
class HealthPlayerBar : public AbsHealthBar {
  public:
    engine::SpriteRenderer* imgHealthBg = nullptr;
    engine::SpriteRenderer* imgHealthProgess = nullptr;
    bool _isNovice = false;
    // Seconds the bar stays shown after the last hit.
    float timeShowHpBar = 0.0f;

    // owner is the unit's view. The background is the sprite on the first
    // child, the fill the first sprite below the second child.
    void InitFirst(engine::Behaviour* owner) override;
    // Hidden; a hero's bar goes behind the units.
    void Init() override;
    void TakeDamage(double currentHp, double maxHp) override;
    // Sorting orders 1 and 2 (above the units) / -2 and -1 (behind).
    void ActiveHero();
    void DeactiveHero();

  protected:
    void Update() override;
};
