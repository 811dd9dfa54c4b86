#pragma once

#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "game/config/enums/ZONE.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Builder;
class Button;
class Image;
}  // namespace engine::ui
struct ElementData;
class RewardItem;
class UILabel;
class UISprite;

// One stage row of the element stage list: the stage's number and base
// rewards, the double marks, and what the row offers by its state: a
// beaten row the sweep and the challenge, the current row the challenge,
// a locked row its lock cover naming the stage to beat first.
class ElementItemSelectStage : public engine::Behaviour {
  public:
    static constexpr float kRowHeight = 116.0f;

    engine::Ref<UISprite> imgBg;
    engine::Ref<UILabel> txtStage;
    engine::Ref<RewardItem> rewardGold, rewardElement;
    engine::Ref<engine::ui::Button> btnComplete, btnChallenge;
    engine::Ref<engine::GameObject> objDoubleReward1, objDoubleReward2, objDouble;
    engine::Ref<UILabel> txtStageLock;
    engine::Ref<engine::GameObject> objLock;
    int index = -1;  // the zero-based row shown

    // The row's widgets on the builder's current node (a list row).
    static ElementItemSelectStage* Make(engine::ui::Builder& b);
    // The row of `data` for the zone; both actions take the row index.
    void Init(const ElementData& data, ZONE zone, const std::string& sprBg, bool isActive, bool isLock,
              bool isDouble, std::function<void(int)> challenge, std::function<void(int)> complete);
};
