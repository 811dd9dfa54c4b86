#pragma once

#include <array>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui
class TrainingHeroItemTotalDamage;

// The duel hero by hero, the player's team beside the opponent's, in three
// tabs: damage dealt, damage per second and damage taken. Each tab's shares
// are computed once per opening; a later visit only reorders and redraws,
// the rows rolling from what they showed. Opened from a result popup.
class PopupTrainingTotalDamage : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose;
    std::array<engine::Ref<engine::ui::Toggle>, 3> listToogle;
    std::array<engine::Ref<TrainingHeroItemTotalDamage>, 6> listPlayerInfo;
    std::array<engine::Ref<TrainingHeroItemTotalDamage>, 6> listCompetitorInfo;
    bool isCalculateTotalDmg = false;
    bool isCalculateDPS = false;
    bool isCalculateHP = false;

    static PopupTrainingTotalDamage* Show();
    UI_PANEL GetID() const override { return UI_PANEL::PopupTrainingTotalDamage; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer = 0.0f) override;
    void OnToogleChange(bool isOn);
    void LoadTotalDmg();
    void LoadDPS();
    void LoadHPTaken();
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // The star an opponent of the fought floor shows: the floor's own.
    static int CompetitorStar(HERO code);
};
