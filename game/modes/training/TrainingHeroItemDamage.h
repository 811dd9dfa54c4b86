#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"

namespace engine::ui {
class Builder;
}
class TrainingHeroCard;
class UILabel;

// A row of a training result popup: the hero's card and its share of the team's damage.
class TrainingHeroItemDamage : public engine::Behaviour {
  public:
    engine::Ref<TrainingHeroCard> heroItem;
    engine::Ref<UILabel> txtPercentDamage;

    static TrainingHeroItemDamage* Make(engine::ui::Builder& b, const std::string& name);
    // The share as "{0}%" with one decimal; the row is shown.
    void Init(HERO codeName, float dmgPercent);
    void SetActive(bool on);
};
