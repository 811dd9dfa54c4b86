#pragma once

#include "game/modes/element/PopupElementResult.h"

// The result of a lost element fight: nothing is paid, the try stays spent.
class PopupElementLose : public PopupElementResult {
  public:
    static PopupElementLose* Show(float time);
    UI_PANEL GetID() const override { return UI_PANEL::PopupElementLose; }
    using UIPanel::Close;
    void Close() override;

  protected:
    KEY_LOCALIZATION TitleKey() const override { return KEY_LOCALIZATION::TrainingLoseTitle; }
    std::uint32_t TitleColor() const override { return 0xFF8A80FF; }
};
