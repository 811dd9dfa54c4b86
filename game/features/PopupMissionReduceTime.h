#pragma once

#include "game/data/MissionActive.h"
#include "game/features/PopupReduceTime.h"

// Shortens a running mission: an ad takes 30 minutes off (20 a day across
// all missions), gems finish it at once.
class PopupMissionReduceTime : public PopupReduceTime {
  public:
    MissionActive data;
    int index = -1;
    bool hasData = false;

    static PopupMissionReduceTime* Show(const MissionActive& data, int index);

    UI_PANEL GetID() const override { return UI_PANEL::PopupMissionReduceTime; }
    using UIPanel::OnAppear;
    void OnAppear(const MissionActive& mission, int position);
    // The ad's reward, when it was watched to the end.
    void OnAdWatched();
    void OnCompleteNow();

  protected:
    bool HasData() const override { return hasData; }
    engine::DateTime EndTime() const override { return data.timeOpen; }
    KEY_LOCALIZATION TitleKey() const override { return KEY_LOCALIZATION::Mission; }
    void OnClickBoost() override;
    void OnClickCompleteNow() override;
};
