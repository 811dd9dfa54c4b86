/*
 * Holds the state of the item popup: a copy of the stack, its config and the count chosen so far,
 * which the stepper methods change and UseItem reads.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/data/GameResource.h"
#include "game/data/Reward.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class ItemConfig;
class RewardItem;

// One held item: where it is used and obtained, or, for a box, how many
// to use at once.
class PopupItemDetail : public UIPanel {
  public:
    // A copy taken when the popup appears, so later changes to the caller's stack don't show here.
    GameResource data;
    // Not owned. Null until OnAppear has looked it up, and still null if the item has no config.
    const ItemConfig* myCfg = nullptr;
    std::int64_t selectingCount = 1;
    std::vector<Reward> listReward;
    std::vector<float> rewardChances;

    engine::Ref<RewardItem> item;
    engine::Ref<engine::ui::Text> nameLb, useLb, obtainLb, countLb, descLabel, buttonLb;
    engine::Ref<engine::GameObject> infoGroup, useGroup;
    engine::Ref<engine::ui::Button> bGInteract, confirmButton, closeButton, btnIncrease, btnDecrease;

    static PopupItemDetail* Show(const GameResource& resource);

    UI_PANEL GetID() const override { return UI_PANEL::PopupItemDetail; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(const GameResource& resource);
    void RegisterEvent() override;
    void UnregisterEvent() override;

    std::int64_t SelectingCount() const { return selectingCount; }
    // Takes the count as given, without clamping it to the stack or to the limit per use.
    void SetSelectingCount(std::int64_t count);
    void Increase();
    void Decrease();
    void UseItem();

  private:
    // Needs myCfg to be set; OnAppear checks that first.
    void Init();
    void ResetCount();
};
