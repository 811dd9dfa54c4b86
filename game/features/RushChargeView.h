#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The rush charges as the main screen and the rush popup draw them: the
// count out of the most, the countdown to the next charge with its fill,
// tinted while charges remain or not. Drawing also returns the charges the
// cooldown gave back since it last started.
class RushChargeView {
  public:
    engine::TimeSpan rushCd;  // left of the running cooldown
    engine::Ref<engine::ui::Image> RushIcon, RushCooldownSpr;
    engine::Ref<engine::ui::Text> RushCooldownLb, RushCountLb;
    engine::Color BuffAvailableColor = engine::Color::FromBytes(255, 255, 255);
    engine::Color BuffExpiredColor = engine::Color::FromBytes(255, 92, 80);

    void UpdateRush();

  private:
    void ShowRushCountdown(int cooldown);
};
