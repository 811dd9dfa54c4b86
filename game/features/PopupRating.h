#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Builder;
class Button;
}  // namespace engine::ui
class RatingStarItem;

// The star rating: five stars open the store page, fewer offer the fan
// page for feedback; the stars given are saved.
class PopupRating : public UIPanel {
  public:
    static constexpr int kStars = 5;

    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> CloseBG;
    engine::Ref<engine::ui::Button> btnRate;
    std::vector<engine::Ref<RatingStarItem>> ListStar;
    int choosingStar = kStars;

    static PopupRating* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupRating; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    // Lights the stars up to star.
    void InitStar(int star);
    // Saves the stars, then the store page or the feedback offer, and closes.
    void Rate();

    void RegisterEvent() override;
    void UnregisterEvent() override;
};
