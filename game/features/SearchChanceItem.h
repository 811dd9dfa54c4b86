#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Text;
}
class Reward;
class RewardItem;

// A row of a reward list with a side text: the drone chance list (name and
// quantity, chance) and the zone reward list (name, quantity).
class SearchChanceItem : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Features.SearchChanceItem";
    static constexpr float kHeight = 120.0f;

    engine::Ref<RewardItem> rewardItem;
    engine::Ref<engine::ui::Text> txtName, txtPercent;

    static void RegisterTemplate();

    // Name and quantity; the chance in its shortest text ("30", "2.5").
    void Init(const Reward& reward, float chance);
    // The name; the quantity in the side text.
    void Init(const Reward& reward);
};
