#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/HeroPopup.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
class Hero;
class HeroConfig;
class TeamBuffItem;
class UILabel;

// The team buff of a hero at each star where it changes.
class PopupTeamBuffInfo : public HeroPopup {
  public:
    HERO Data = HERO::NONE;
    const HeroConfig* MyCfg = nullptr;
    engine::Ref<UILabel> titleLb;
    engine::Ref<UILabel> buffLb;
    engine::Ref<engine::ui::RectTransform> listRoot;
    std::vector<engine::Ref<TeamBuffItem>> rows;  // made as needed, the unused hidden

    static PopupTeamBuffInfo* Show(const Hero& data);

    UI_PANEL GetID() const override { return UI_PANEL::PopupTeamBuffInfo; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const Hero& data);
    // The stars with a row: 4 and 5, then each star whose value differs from the last row's.
    static std::vector<int> RowStars(const HeroConfig& cfg);

  private:
    TeamBuffItem* Row(std::size_t i);
};
