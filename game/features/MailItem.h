#pragma once

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/data/MailData.h"
#include "game/ui/UIItem.h"

namespace engine::ui {
class Builder;
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui
class PopupMail;
class RewardItem;

// A row of the mailbox: the first gift, the title, the time left, and the
// view and claim buttons.
class MailItem : public UIItem {
  public:
    engine::Ref<engine::ui::CanvasGroup> group;
    engine::Ref<engine::ui::Button> btnView, btnClaim;
    engine::Ref<RewardItem> rewardItem;
    engine::Ref<engine::ui::Text> txtTit, txtTime;
    bool isUseUpdateTime = false;
    MailData data;
    engine::Ref<PopupMail> popup;
    engine::TimeSpan tp;

    // Builds the row's widgets on the builder's node.
    static void BuildRow(engine::ui::Builder& b);
    // The time a mail has left: server mail ends at a UTC instant, local mail at local time.
    static engine::TimeSpan Remaining(const MailData& mail);
    // "TimeMail" with the days when more than one is left, else with hh:mm:ss.
    static std::string TimeText(engine::TimeSpan left);

    using UIItem::Init;
    void Init(PopupMail* mail, const MailData& mailData);
    void UpdateTime();
    void OnClickView();
    void OnClickClaim();

  protected:
    void OnDisable() override;

  private:
    void Follow(bool on);
};
