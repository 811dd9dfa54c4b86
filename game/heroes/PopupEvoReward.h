/*
 * Declares a popup whose tabs are created per star in Build and filled per hero in OnAppear.
 */
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/HeroPopup.h"

namespace engine::ui {
class Button;
}
class EvoRewardTab;
class Hero;

// The evolve rewards of stars 4 to 7, one tab each.
class PopupEvoReward : public HeroPopup {
  public:
    static constexpr int kFirstStar = 4;
    // The last star is kFirstStar + kTabs - 1, so 4 + 4 - 1 = 7.
    static constexpr int kTabs = 4;

    HERO Data = HERO::NONE;
    std::vector<engine::Ref<EvoRewardTab>> listTab;

    static PopupEvoReward* Show(const Hero& data);

    UI_PANEL GetID() const override { return UI_PANEL::PopupEvoReward; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const Hero& data);
};
