#pragma once

#include <memory>

#include "game/config/enums/ELEMENT.h"

class AbsPlayerController;
class HeroBaseStat;

// A player unit's combat state. statAll is shared with the hero's stat model,
// so a recomputation of the model is seen at once.
class PlayerParameter {
  public:
    AbsPlayerController* controller = nullptr;
    std::shared_ptr<HeroBaseStat> statAll;
    ELEMENT elementType = ELEMENT::NONE;
    // Read freely; write with SetHPCurrent or the operations below so that
    // the step's packed target lists see the change.
    double HPCurrent = 0.0;

    PlayerParameter();

    // From the hero's stat model (its training total when isTraining): full
    // hit points, and a hero's star. Without a model an empty record and 0
    // hit points. The element is the hero's configured one in both cases.
    void Init(AbsPlayerController* unit, bool isTraining);
    // A given record and star (the training opponent); the element is kept.
    void Init(std::shared_ptr<HeroBaseStat> baseStat, int star);
    // Full hit points.
    void ResetHP();
    // Lowers the hit points, never below 0.
    void TakeDamage(double damage);
    void SetHPCurrent(double hp);
};
