#pragma once

#include <array>

#include "engine/objects/Ref.h"
#include "game/config/enums/HERO.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The attack-pattern preview's screen over its field: the hero's name, one
// button per star from 4 that puts the hero on the field at that star, and
// the way back to the main scene.
class ScreenAttackPreview : public UIPanel {
  public:
    static constexpr int kFirstStar = 4;
    static constexpr int kStars = 4;  // stars 4 to 7

    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::ui::Text> txtName;
    std::array<engine::Ref<engine::ui::Button>, kStars> btnStar;
    std::array<engine::Ref<engine::ui::Image>, kStars> starIcons;

    // Loads the preview scene for the hero at the star, then shows this screen there.
    static void Open(HERO hero, int star);
    static ScreenAttackPreview* Show();

    UI_PANEL GetID() const override { return UI_PANEL::AttackPreviewScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer) override;
    void Close() override;
    void RegisterEvent() override;

    // The field's hero at the star (stars past 7 are the launch flag's only).
    void ShowStar(int star);
};
