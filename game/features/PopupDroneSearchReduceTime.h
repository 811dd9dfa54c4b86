#pragma once

#include "game/data/DroneData.h"
#include "game/features/PopupReduceTime.h"

// Ends a drone's current waiting period at once, for an ad (20 a day across
// all drones) or for gems.
class PopupDroneSearchReduceTime : public PopupReduceTime {
  public:
    DroneData data;
    int slot = -1;  // its position in the running searches
    bool hasData = false;

    static PopupDroneSearchReduceTime* Show(const DroneData& data, int position);

    UI_PANEL GetID() const override { return UI_PANEL::PopupDroneSearchReduceTime; }
    using UIPanel::OnAppear;
    void OnAppear(const DroneData& drone, int position);
    void OnCompleteNow();

  protected:
    bool HasData() const override { return hasData; }
    engine::DateTime EndTime() const override { return data.timeOpen; }
    KEY_LOCALIZATION TitleKey() const override { return KEY_LOCALIZATION::Drone; }
    void OnClickBoost() override;
    void OnClickCompleteNow() override;
};
