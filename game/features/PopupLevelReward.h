#pragma once

#include "engine/objects/Ref.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class RecyclingList;
}  // namespace engine::ui
class LevelUpRewardConfig;

// The reward of every player level from 4 up to the table's last, the next
// one to claim highlighted (the claim is on the profile screen).
class PopupLevelReward : public UIPanel {
  public:
    static constexpr int kFirstLevel = 4;
    static constexpr float kRowHeight = 44.0f;

    engine::Ref<engine::ui::Button> CloseButton, BGClose;
    engine::Ref<engine::ui::RecyclingList> LevelRewardListContainer;
    const LevelUpRewardConfig* rewardConfig = nullptr;

    static PopupLevelReward* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupLevelReward; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    int Rows() const;

  private:
    void Reload();
};
