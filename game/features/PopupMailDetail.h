/*
 * Declares the detail popup, which Show opens through the OnAppear taking the mailbox and the
 * mail, and which refreshes its time through UpdateTime while Follow keeps it subscribed.
 */
#pragma once

#include "engine/objects/Ref.h"
#include "engine/platform/TimeSpan.h"
#include "game/data/MailData.h"
#include "game/ui/UIPanel.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class PopupMail;
class UIListReward;

// One mail in full: its gifts, title, content and time left, and its claim.
class PopupMailDetail : public UIPanel {
  public:
    engine::Ref<engine::ui::Button> CloseButton, BGClose, btnClaim;
    engine::Ref<UIListReward> scrollRewawrd;
    engine::Ref<engine::ui::Text> txtTit, txtDes, txtTimeLeft;
    // Own copy: later changes to the mailbox's lists don't reach it.
    MailData data;
    // Receives the claim; tested for null before use.
    engine::Ref<PopupMail> popup;
    // Set by Follow while the per-second updates are wanted.
    bool isUseUpdateTime = false;
    engine::TimeSpan tp;

    static PopupMailDetail* Show(PopupMail* popup, const MailData& data);

    UI_PANEL GetID() const override { return UI_PANEL::PopupMailDetail; }
    void Build(engine::ui::Builder& b) override;
    using UIPanel::OnAppear;
    void OnAppear(PopupMail* popup, const MailData& data);
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    void UpdateTime();
    void OnClickClaim();

  private:
    void Follow(bool on);
};
