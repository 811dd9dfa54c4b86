#pragma once

#include <array>
#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/TrainingModeConfig.h"
#include "game/data/RewardList.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui
class TrainingGroup;
class TrainingHeroCard;
class TrainintFloorItem;
class UILabel;
class UISprite;

// The training mode's screen: the floor choice (six floors around the
// current one with their rewards, the opponents' cards and power), the
// preparation (the team, its editor, its tactic), and the 30-second battle
// with its clock, speed and health bars. A won floor is paid once and opens
// the next; the result popups follow every end.
class ScreenTraining : public UIPanel {
  public:
    static constexpr int kFightSeconds = 30;
    static constexpr std::size_t kFloorRows = 6;
    static constexpr float kBarTravel = 380.0f;

    engine::Ref<engine::ui::Button> btnClose, btnBack, btnChallenge, btnElement, btnEditDeck, btnRestartDeck,
        btnStartFight, btnSpeed, btnTactic;
    engine::Ref<engine::GameObject> UISelectFloor, UIBeginFight, UIFighting;
    std::array<engine::Ref<TrainintFloorItem>, kFloorRows> listFloor;
    engine::Ref<TrainintFloorItem> rewardFloor;
    std::array<engine::Ref<TrainingHeroCard>, 6> listFloorCompetitor;
    engine::Ref<UILabel> txtFloorCP, txtCPPlayer, txtCPCompetitor, txtTime;
    engine::Ref<engine::GameObject> objInfoFloor, objComingSoon;
    engine::Ref<UISprite> teamTacticIcon;
    engine::Ref<engine::GameObject> teamTacticOff;
    engine::Ref<TrainingGroup> trainingSelectHero;
    engine::Ref<engine::ui::Image> imgHealthPlayer, imgHealthCompetitor;
    engine::Ref<engine::ui::RectTransform> tfEffectHealthPlayer, tfEffectHealthCompetitor;
    engine::Ref<UILabel> txtSpeed;
    std::array<std::string, 2> sprBtnSpeed{"x1", "x2"};  // the speed button by Speed - 1

    int timeFight = kFightSeconds;
    float cache = 0.0f;
    TrainingData dataTraining;
    bool isShowReward = false;
    RewardList rw;

    static ScreenTraining* Show();
    UI_PANEL GetID() const override { return UI_PANEL::TrainingScreen; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(float dismissTimer = 0.0f) override;
    using UIPanel::Close;
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void LoadUIFloor();
    void OnClickClose();
    void OnClickChallenge();
    void OnClickStartFight();
    void OnClickBack();
    void OnBack();
    void OnNoBack();
    void OnClickButtonSpeed();
    void OnEndBattle(bool isWin);
    void UpdateTime();
    void UpdateStatusFight(float healthPlayer, float healthCompetitor);
    void LoadCPPlayer(double value);
    void UpdateTeamTatic();
    void ShowTeamTactic();
    void OnClickElenemt();
    void OnClickEditDeck();
    void OnClickRestartDeck();

    // The battle clock's step: scaled seconds gathered toward the next tick.
    void StepClock(float scaledDelta);

  protected:
    void Update() override;

  private:
    void ShowState();
    void DrawSpeed();
    bool listening_ = false;
};
