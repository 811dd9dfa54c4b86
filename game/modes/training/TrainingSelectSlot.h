#pragma once

#include "engine/objects/Ref.h"
#include "game/data/Hero.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Toggle;
}  // namespace engine::ui
class TrainingGroup;
class TrainingHeroCard;

// A row of the training editor: one owned hero's card and whether it is in
// the team; a tap adds or removes it.
class TrainingSelectSlot : public UIItem {
  public:
    engine::Ref<TrainingHeroCard> MyHero;
    engine::Ref<engine::ui::Toggle> toggle;
    TrainingGroup* Group = nullptr;
    Hero Data;
    bool hasHero = false;

    // A row of size x size pixels under the builder's parent.
    static TrainingSelectSlot* Make(engine::ui::Builder& b, TrainingGroup& group, float size);
    using UIItem::Init;
    // Shows the hero; its toggle is on while the working copy holds it.
    void Init(const Hero* hero);
    // Removes the hero when in (refused for the last one), else adds it (refused when full).
    void SelectHero();
};
