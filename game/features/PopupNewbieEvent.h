#pragma once

#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class CheckInRewardPanel;
class WeeklyQuestGroup;

// The newbie event: its check-in (one reward per day since registration),
// the newbie quests (a tab only with the newbie quest set) and the newbie
// trade, with the time the event has left.
class PopupNewbieEvent : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, CloseBG;
    engine::Ref<CheckInRewardPanel> checkinPanel;
    engine::Ref<WeeklyQuestGroup> questPanel;
    engine::Ref<engine::GameObject> tradePanel;
    std::vector<engine::Ref<engine::ui::Button>> toggleGroup;  // check-in, quests, trade
    engine::Ref<engine::ui::Text> title, timeRemainLb;

    static PopupNewbieEvent* Show();
    // "dd'd'hh:mm:ss" with whole days, else "hh:mm:ss".
    static std::string LeftText(engine::TimeSpan left);

    UI_PANEL GetID() const override { return UI_PANEL::PopupNewbieEvent; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void Init();
    void InitCheckIn();
    void InitQuest();
    void InitTrade();
    void TimePerSecond();

  private:
    void ShowTab(int tab);
};
