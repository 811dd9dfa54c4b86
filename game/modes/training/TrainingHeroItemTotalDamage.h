#pragma once

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "game/config/enums/HERO.h"

namespace engine::ui {
class Builder;
class Image;
}  // namespace engine::ui
class StarBar;
class UILabel;
class UISprite;

// A row of the duel's detail popup: the hero's avatar on its rarity's
// colour, its element and stars, a bar of its share and the figure. Rows are
// reused between tabs: the bar and the numbers roll from what they showed.
class TrainingHeroItemTotalDamage : public engine::Behaviour {
  public:
    static constexpr float kRollSeconds = 0.5f;
    static constexpr int kOwnStar = -1;

    engine::Ref<engine::ui::Image> imgBgAvt;
    engine::Ref<UISprite> uiAvatar;
    engine::Ref<UISprite> uiElement;
    engine::Ref<StarBar> starBar;
    engine::Ref<engine::ui::Image> imgProgess;
    engine::Ref<UILabel> txtTotal;
    engine::Ref<UILabel> txtTotalPercent;
    HERO codeName = HERO::NONE;
    // What the row now shows (the targets of the last Init).
    float shownPercent = 0.0f;
    double shownTotal = 0.0;

    // A row of width pixels; mirrored puts the avatar on the right (the opponent's column).
    static TrainingHeroItemTotalDamage* Make(engine::ui::Builder& b, const std::string& name, float width,
                                             bool mirrored);
    // progess in percent; star kOwnStar shows the player's own copy (4 when not owned).
    void Init(HERO code, float progess, double total, int star = kOwnStar);
    void SetActive(bool on);

  private:
    engine::Tween fillTween_, totalTween_, percentTween_;
};
