#pragma once

#include "engine/objects/Ref.h"
#include "game/config/enums/RARITY.h"
#include "game/core/SyncBehaviour.h"

namespace engine::ui {
class Builder;
class Button;
class Toggle;
}  // namespace engine::ui
class PopupAttackPattern;
class StarBar;

// One star tab of the attack-pattern popup.
class AttackPatternTab : public SyncBehaviour {
  public:
    engine::Ref<engine::ui::Button> interact;
    engine::Ref<StarBar> starBar;
    int Star = 4;
    engine::Ref<PopupAttackPattern> popup;
    engine::Ref<engine::ui::Toggle> toggle;

    static AttackPatternTab* Make(engine::ui::Builder& b, PopupAttackPattern& popup, int star, float width);

    // The button shows this tab's star; the bar draws Star stars of the rarity.
    void Init(RARITY rarity);
    void ShowInfo();
};
