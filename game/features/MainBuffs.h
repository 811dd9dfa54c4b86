#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Builder.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The main screen's timer column (top right): rush charges, which come back
// over time, auto play, the production boost and premium.
class MainBuffs {
  public:
    engine::TimeSpan rushCd, autoPlayRemain, premiumRemain;

    // Rush.
    engine::Ref<engine::ui::Button> btnRush;
    engine::Ref<engine::ui::Image> RushIcon, RushCooldownSpr;
    engine::Ref<engine::ui::Text> RushCooldownLb, RushCountLb;
    engine::Color BuffAvailableColor = engine::Color::FromBytes(255, 255, 255);
    engine::Color BuffExpiredColor = engine::Color::FromBytes(255, 92, 80);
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

    void UpdateRush();
    void UpdateAutoPlay();
    void UpdateBoost();
    void UpdatePremium();

  private:
    // Shows the remaining span on a rush countdown.
    void ShowRushCountdown(int cooldown);

    engine::Tween spin_;
};
