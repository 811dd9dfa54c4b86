#pragma once

#include <string_view>

#include "engine/tween/TweenTypes.h"

namespace engine {

// The easing functions: t in 0..1 (clamped) to eased progress; 0 maps to 0
// and 1 to 1 for every ease (Back and Elastic overshoot between).
class Easing {
  public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // overshoot: Back's overshoot, or Elastic's amplitude (values below 1 read as 1);
    // period: Elastic's period (0: 0.3).
    static float Evaluate(Ease e, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);
    // The member name ("OutQuad"); "Unset" for out-of-range values.
    static std::string_view Name(Ease e);
    // By member name, case-insensitive ("outquad", "OutQuad"); false for an unknown name.
    static bool TryParse(std::string_view name, Ease* out);
};

}  // namespace engine
