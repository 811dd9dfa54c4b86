#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/config/enums/ZONE.h"
#include "game/data/Reward.h"
#include "game/data/RewardList.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class RecyclingList;
}  // namespace engine::ui
class ElementItemSelectZone;
class FormationGroup;
class ShowTooltipItem;
class UILabel;
class UISprite;

// The element boss mode's screen: the zones open today, a zone's stages
// (beaten, current, locked; rewards and double marks), its team and tactic,
// the tries (three held, one back an hour, five more to buy a day), the
// sweep of a beaten stage, the challenge and its 30-second fight HUD, and
// quitting a fight. A win is paid and opens the next stage when the fight
// ends; the result popups follow every end.
class ScreenElement : public UIPanel {
  public:
    static constexpr float kFightSeconds = 30.0f;
    static constexpr int kTeamSlots = 5;
    static constexpr float kTeamListHeight = 560.0f;
    static constexpr float kWarningSeconds = 2.0f;
    static constexpr float kRewardSeconds = 5.0f;
    static constexpr int kPlayModeDailyBoss = 2;  // the analytics play mode
    static constexpr int kTacticElement = 2;      // the team tactic popup's element list

    engine::Ref<engine::GameObject> UISelectZone, UISelectStage, UIHealth;
    std::map<ZONE, engine::Ref<ElementItemSelectZone>> listBtnSelectZone;
    std::map<ZONE, std::string> listSprBgItemStage;
    engine::Ref<UISprite> uiElement1, uiElement2, uiElement;
    engine::Ref<UILabel> txtTriesCount, txtTriesTime, txtTime, zoneTitle;
    engine::Ref<ShowTooltipItem> zoneTooltip;
    engine::Ref<engine::ui::Button> btnBuyTries, btnRefresh, btnBackSelectZone, btnBackSelectStage,
        btnBackBattle, btnEditTeam, btnTactic;
    engine::Ref<UISprite> teamTacticIcon;
    engine::Ref<engine::GameObject> teamTacticOff;
    // The zone's team editor, bound to the zone's saved list.
    engine::Ref<FormationGroup> formationGroup;
    engine::Ref<engine::ui::RecyclingList> lsStageScroller;
    engine::Ref<engine::ui::Image> imgTimeProgess;

    std::vector<ZONE> lsZoneUnlock;
    bool isTimeDown = false;
    engine::TimeSpan tp;
    Reward rewardBuyTries{"GEM", 50};
    float time = kFightSeconds;
    bool isCountingDown = false;  // the fight countdown runs

    static ScreenElement* Show();
    UI_PANEL GetID() const override { return UI_PANEL::ElementScreen; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer = 0.0f) override;
    using UIPanel::Close;
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    // Tries.
    void LoadTriesStatus();
    void UpdatePerSecond();
    void CalculateTriesCount();
    void OnClickBuyTries();
    void OnBuyTries();
    void SetupPushNotify();
    // Stages.
    void OnClickCompleteNow(int x);
    void OnClickChallenge(int x);
    // The fight.
    void OnStartBattle();
    void UpdateTime(float x);
    void CompleteTime();
    void OnElementEnd(bool isWin);
    void OnClickBackBattle();
    void OnBack();
    void OnNoBack();
    // Views.
    void LoadUI();
    void LoadUISelectZone();
    void OnClickSelectZone(ZONE zone);
    void LoadUISelectStage();
    void ReloadUI();
    void OnClickBackSelectZone();
    void OnClickBackSelectStage();
    void InitTactic();
    void ShowTeamTactic();
    void OnClickRefresh();
    void OnRefresh();
    // The stage list's questions.
    int NumberOfRows() const;
    float RowHeight() const;

    // The fight clock's text for x seconds: "mm:ss.hh".
    static std::string ClockText(float seconds);
    // The tries countdown's text: "(hh:mm:ss)".
    static std::string CountdownText(engine::TimeSpan left);

    // The stage rows drawn again, the list at the zone's current row.
    void ReloadStages();
    // The fight countdown's step: scaled seconds.
    void StepCountdown(float scaledDelta);

  protected:
    void Update() override;

  private:
    void ShowView(bool zone, bool stage, bool fight);
    void Warn(KEY_LOCALIZATION key);
    bool listening_ = false;
    bool fightOpen_ = false;  // a challenge was accepted and its end not yet handled
    bool loadingTries_ = false;
};
