/*
 * Gives the shared result popup its losing title, title colour and panel id; layout, damage rows
 * and closing come from PopupTrainingResult.
 */
#pragma once

#include "game/modes/training/PopupTrainingResult.h"

// The result of a lost training duel.
class PopupTrainingLose : public PopupTrainingResult {
  public:
    static PopupTrainingLose* Show();
    UI_PANEL GetID() const override { return UI_PANEL::PopupTrainingLose; }

  protected:
    KEY_LOCALIZATION TitleKey() const override { return KEY_LOCALIZATION::TrainingLoseTitle; }
    std::uint32_t TitleColor() const override { return 0xE07A6AFF; }
};
