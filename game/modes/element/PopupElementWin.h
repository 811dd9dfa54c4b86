#pragma once

#include "game/data/RewardList.h"
#include "game/modes/element/PopupElementResult.h"

// The result of a won element fight; what the win paid shows when it closes.
class PopupElementWin : public PopupElementResult {
  public:
    RewardList paid;

    static PopupElementWin* Show(float time, const RewardList& paid);
    UI_PANEL GetID() const override { return UI_PANEL::PopupElementWin; }
    using UIPanel::Close;
    void Close() override;

  protected:
    KEY_LOCALIZATION TitleKey() const override { return KEY_LOCALIZATION::TrainingWinTitle; }
    std::uint32_t TitleColor() const override { return 0xFFE27AFF; }
};
