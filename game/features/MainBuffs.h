#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Builder.h"
#include "game/features/RushChargeView.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The main screen's timer column (top right): rush charges, which come back
// over time (drawn as the rush popup draws them), auto play, the production
// boost and premium.
class MainBuffs : public RushChargeView {
  public:
    engine::TimeSpan autoPlayRemain, premiumRemain;

    // Rush.
    engine::Ref<engine::ui::Button> btnRush;
    // Auto play.
    engine::Ref<engine::GameObject> ButtonAutoplay, ButtonAutoplayDeactive;
    engine::Ref<engine::ui::Image> AutoPlaySpin;
    engine::Ref<engine::ui::Text> AutoPlayDurationLb;
    // Boost.
    engine::Ref<engine::GameObject> ButtonBoost, ButtonBoostDeactive;
    engine::Ref<engine::ui::Text> BoostDurationLb, BoostTypeLb;
    // Premium.
    engine::Ref<engine::ui::Text> PremiumDurationLb;
    engine::Ref<engine::ui::Image> PremiumIcon;
    engine::Color PremiumAvailableColor = engine::Color::FromBytes(255, 217, 102);
    engine::Color PremiumExpiredColor = engine::Color::FromBytes(128, 128, 128);

    void Build(engine::ui::Builder& b);

    void UpdateAutoPlay();
    void UpdateBoost();
    void UpdatePremium();

  private:
    engine::Tween spin_;
};
