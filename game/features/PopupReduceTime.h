#pragma once

#include "engine/objects/Ref.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "game/config/enums/KEY_LOCALIZATION.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The shared body of the mission and drone time-reduction popups: the time
// left, ticking each second (closing when it is up), an ad button and a
// finish-now button at 2 gems per started minute.
class PopupReduceTime : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> btnClose, btnClose2, btnBoost, btnCompleteNow;
    engine::Ref<engine::ui::Text> txtTitle, txtTime, txtPrice;
    int price = 999;  // gems to finish now, as the last tick computed it
    engine::TimeSpan tp;

    void Build(engine::ui::Builder& b) override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    // Time left, price and texts; closes when the wait is over.
    void UpdateTime();

  protected:
    // False once the record the popup shows is not set.
    virtual bool HasData() const = 0;
    virtual engine::DateTime EndTime() const = 0;
    virtual KEY_LOCALIZATION TitleKey() const = 0;
    virtual void OnClickBoost() = 0;
    virtual void OnClickCompleteNow() = 0;
};
