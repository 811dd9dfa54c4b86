#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
class ZoneData;

// The battery saver: a quiet status screen over the running game (clock,
// battery, stage and progress, level, auto play and boost, the top
// novices, the return percentage, the alphabet letters), left by sliding
// its unlock slider to the end. Opened by the idle timer or the main
// screen's button; the popup layer stays off while it shows.
class ScreenBatteryMode : public UIPanel {
  public:
    static constexpr float kUnlockAt = 0.5f;

    engine::Ref<engine::ui::Text> stageText, percentLvText, maxStageText, levelText, autoText,
        productionBoostText, noviceLv10Txt, noviceLv11Txt, returnText, timeText, batteryText;
    std::vector<engine::Ref<engine::ui::Image>> balls;
    engine::Ref<engine::ui::Slider> unlockSlider;
    ZoneData* currentZone = nullptr;

    static ScreenBatteryMode* Show();

    UI_PANEL GetID() const override { return UI_PANEL::ScreenBatterySaveMode; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer) override;
    void OnDisappear() override;
    void Close() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;

    void InitInfo();
    void UpdatePerSec();
    void UpdateCurrentStage();
    void UpdateMaxStage();
    void UpdateLevel();
    void UpdateAuto();
    void UpdateBoost();
    void UpdateNovice10Number();
    void UpdateNovice11Number();
    void UpdateReturn();
    void UpdateCollect();
    void UpdateSystem();
    // The unlock slider's drag start and end.
    void OnStartChangeValue();
    void OnEndChangeValue();

  private:
    void OnStageChange();
    void OnNoviceChange();
    engine::Tween slide_;
};
