#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/config/enums/CLAIM_STATE.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Builder;
class Button;
class RectTransform;
}  // namespace engine::ui
class FreebieItem;

// The daily ladder of free rewards, one per watched ad, claimed in order.
// Rows are made at the first opening of the run and redrawn by claims and
// by a new day.
class PopupFreebie : public UIPanel {
  public:
    engine::Ref<engine::ui::RectTransform> ItemContainer;
    engine::Ref<FreebieItem> freebieItem;  // the first row, the template of the others
    std::vector<engine::Ref<FreebieItem>> activeItems;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::ui::Button> CloseBG;

    static PopupFreebie* Show();

    UI_PANEL GetID() const override { return UI_PANEL::PopupFreebie; }
    void Build(engine::ui::Builder& b) override;
    void OnAppear(float dismissTimer = 0.0f) override;
    void SetUpItems();
    void SetUpItem(int index);
    FreebieItem* GetItem(int index);
    CLAIM_STATE GetClaimStateByIndex(int index) const;
    // Rows configured (the shorter of the two lists).
    static int RowCount();

    void RegisterEvent() override;
    void UnregisterEvent() override;

  private:
    // On a new day: every row again, once the reset has run.
    void RedrawAfterReset();
};
