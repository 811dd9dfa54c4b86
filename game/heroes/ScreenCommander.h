/*
 * Declares the commander panel and the state its handlers share. OnAppear and ChangeCommander set
 * the commander, the Show methods choose page and view, and the three actions change the profile
 * and redraw from it.
 */
#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/COMMANDER.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class Commander;
class CommanderItem;
class CommanderStatTab;
class CommanderVisualItem;
class RewardItem;

// The commander screen: the commander's stats, its level-up for star
// points, the limit break of gated levels, the extra stat's spread and the
// choice of the commander in use.
class ScreenCommander : public UIPanel {
  public:
    // The commander in use, not owned here; null without a loaded profile. The stat rows hold the
    // same pointer, so change both together.
    Commander* data = nullptr;
    // Lowest level that may open the extra view, found in OnAppear.
    int minLevelUnlockExtra = 0;
    // The choice on the list page, reset to NONE when that page opens and read by ChangeCommander.
    COMMANDER currentSelectCommander = COMMANDER::NONE;

    engine::Ref<engine::ui::Button> btnClose, btnLevelUp, btnBreak, btnRedistribute, btnBasic, btnExtra,
        btnStats, btnCommanders, btnChange, btnChance;
    std::vector<engine::Ref<CommanderStatTab>> listStats;
    engine::Ref<engine::ui::Text> levelLb, breakLb, progLb, factorLb, totalExtraLb, nameLb, desLb;
    engine::Ref<engine::ui::Image> progBar;
    engine::Ref<RewardItem> costItem, redistributeCostItem;
    // Objects of the basic and the extra view; one group is shown while the other is hidden.
    std::vector<engine::Ref<engine::GameObject>> basicGrp, redistributeGrp;
    engine::Ref<engine::GameObject> statGroup, commandersGroup;
    engine::Ref<CommanderVisualItem> commanderVisual;
    std::vector<engine::Ref<CommanderItem>> listCommanders;

    static ScreenCommander* Show();

    UI_PANEL GetID() const override { return UI_PANEL::CommanderScreen; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void LevelUp();
    void LimitBreak();
    void Redistribute();
    void ShowBasic();
    void ShowExtra();
    void ShowStats();
    void ShowCommanders();
    void ChangeCommander();
    void ShowChance();
    // Call after switching the groups, since it reads the view from them.
    void ShowInfo();

  private:
    void FillStats(bool reveal);
    void ShowFactor(const std::string& text, int gradient);
};
