/*
 * Gives the shared result popup its winning title, title colour and panel id; layout, damage rows
 * and closing come from PopupTrainingResult.
 */
#pragma once

#include "game/modes/training/PopupTrainingResult.h"

// The result of a won training duel.
class PopupTrainingWin : public PopupTrainingResult {
  public:
    static PopupTrainingWin* Show();
    UI_PANEL GetID() const override { return UI_PANEL::PopupTrainingWin; }

  protected:
    KEY_LOCALIZATION TitleKey() const override { return KEY_LOCALIZATION::TrainingWinTitle; }
    std::uint32_t TitleColor() const override { return 0xFFE27AFF; }
};
