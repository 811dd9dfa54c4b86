#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// The slot swap of a badge: one button per taken slot of the training team,
// the badge's own slot marked; a pick exchanges the two slots' heroes (the
// positions stay with the slots), saves and rebuilds the player's side.
class PopupTrainingSelectSlotHero : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose;
    std::array<engine::Ref<engine::ui::Button>, 6> listButton;
    std::array<engine::Color, 2> sprButton{};  // 0 the chosen slot, 1 the others
    int index = 0;
    HERO codeName = HERO::NONE;

    static PopupTrainingSelectSlotHero* Show(int index);
    UI_PANEL GetID() const override { return UI_PANEL::PopupTrainingSelectSlotHero; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(int slot);
    void OnClickButton(int x);
    void RegisterEvent() override;
    void UnregisterEvent() override;
};
