#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/data/Reward.h"
#include "game/features/InfoHeroMission.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
class HeroMissionItem;
class MissionActive;
class MissionData;
class MissionItem;

// The mission board: the player's missions as rows (send heroes, speed up,
// view, discard, lock, claim), every owned hero as an avatar (greyed while
// away), three mission cards, the gem refresh of the idle unlocked
// missions, and the countdown to the daily renewal; it closes at midnight.
class ScreenMission : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose, btnCard1, btnCard2, btnCard3, btnRefresh;
    engine::Ref<engine::ui::Text> txtCountMission, txtTimeReset, txtCountCard1, txtCountCard2, txtCountCard3,
        txtGemCost;
    engine::Ref<engine::ui::RectTransform> missionContainer, heroContainer;
    std::vector<engine::Ref<MissionItem>> rows;
    std::vector<engine::Ref<HeroMissionItem>> avatars;
    std::vector<InfoHeroMission> listInfoHeroMission;
    Reward reward{"GEM", 0};  // the refresh cost (negative)
    engine::TimeSpan tp;      // until the daily renewal

    static ScreenMission* Show();

    UI_PANEL GetID() const override { return UI_PANEL::MissionScreen; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    // Running missions first, each group by star from high to low; then the load.
    void OnAppear(float dismissTimer) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void ReloadUI(UI_PANEL ui);
    void LoadUI();
    void UpdateTime();

    void OnClickCard1() { OnClickCard(1); }
    void OnClickCard2() { OnClickCard(2); }
    void OnClickCard3() { OnClickCard(3); }
    void OnClickRefresh();
    void OnClickLock(int i);
    void OnClickStartMission(int i);
    void OnClickView(int i);
    void OnClickDiscard(int i);
    void OnClickTimeBoost(int i);
    void OnClickComplete(int i);

  private:
    void OnClickCard(int card);
    static MissionData* Data();
    // The row's mission, as the row shows it; null past the rows.
    const MissionActive* RowMission(int i) const;
};
