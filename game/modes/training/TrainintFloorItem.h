#pragma once

#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/data/Reward.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
}
class RewardItem;
class UILabel;

// One floor of the floor list: its number, its rewards, and whether it is
// the cleared one below, the current one, or one still to come.
class TrainintFloorItem : public engine::Behaviour {
  public:
    static constexpr int kRewardSlots = 4;

    engine::Ref<UILabel> txtFloor;
    std::vector<engine::Ref<RewardItem>> rewardItem;
    engine::Ref<engine::GameObject> objClear;
    engine::Ref<engine::GameObject> objCommingSoon;
    engine::Ref<engine::GameObject> objActive;

    // A row of width x height under the builder's parent; the row node becomes current.
    static TrainintFloorItem* Make(engine::ui::Builder& b, const std::string& name, float width,
                                   float height);
    // floor from 0 (shown from 1). A cleared row is drawn as not active; a
    // row without rewards past the floors shows its coming-soon mark.
    void Init(int floor, const std::vector<Reward>& rewards, bool isActive, bool isClear);
};
