/*
 * Shows a copy of one mail with its gifts and time left, and hands its claim to the mailbox that
 * opened it. With more than a day left the time is written once; otherwise the popup listens to
 * the hub's per-second event until the mail expires or the popup closes. The answer to a claim
 * comes back through a callback that closes the popup on success.
 */
#include "game/features/PopupMailDetail.h"

#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/StringExtensions.h"
#include "game/data/MailActions.h"
#include "game/data/RewardList.h"
#include "game/features/MailItem.h"
#include "game/features/PopupMail.h"
#include "game/features/SocialLayout.h"
#include "game/features/TimedText.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UIListReward.h"

PopupMailDetail* PopupMailDetail::Show(PopupMail* popup, const MailData& data) {
    GUIManager* gui = GUIManager::Instance();
    auto* detail = gui ? gui->NewPanel<PopupMailDetail>(UI_PANEL::PopupMailDetail) : nullptr;
    if (detail) detail->OnAppear(popup, data);
    return detail;
}

void PopupMailDetail::Build(engine::ui::Builder& b) {
    SocialLayout::Frame(b, *this, 1200, 820, KEY_LOCALIZATION::MailTitle, &CloseButton, &BGClose, [&] {
        SocialLayout::Label(b, "Title", &txtTit, 1000, 60, 0, 280, 40, true);
        SocialLayout::Label(b, "Content", &txtDes, 1000, 260, 0, 110, 30, true, engine::ui::TopLeft);
        SocialLayout::Label(b, "TimeLeft", &txtTimeLeft, 1000, 44, 0, -40, 28);
        scrollRewawrd = SocialLayout::RewardRow(b, "Gifts", 1000, 160, 0, -170, 140);
        SocialLayout::Button(b, "Claim", &btnClaim, 320, 90, 0, -330, 0x3A8F4BFF,
                             KEY_LOCALIZATION::MailClaim);
    });
}

void PopupMailDetail::OnAppear(PopupMail* mail, const MailData& mailData) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    isInited = true;
    data = mailData;
    popup = mail;
    // Disabled for a finished mail and for one whose claim, perhaps sent from its row, still waits
    // for a reply.
    if (btnClaim) btnClaim->SetInteractable(data.status < 2 && !(mail && mail->ClaimPending(data.id)));
    if (scrollRewawrd) scrollRewawrd->Init(MailActions::Gifts(data), "", false);
    if (txtTit) txtTit->SetText(data.title);
    if (txtDes) txtDes->SetText(data.content);
    tp = MailItem::Remaining(data);
    // Three days left gives a fixed text; five hours left starts the countdown.
    if (tp.TotalDays() > 1) {
        if (txtTimeLeft) txtTimeLeft->SetText(MailItem::TimeText(tp));
        Follow(false);
    } else {
        // Subscribed before the first update, because UpdateTime unsubscribes an expired mail; the
        // other way round it would stay subscribed.
        Follow(true);
        UpdateTime();
    }
}

void PopupMailDetail::OnDisappear() {
    // Stops the per-second calls before the panel goes away.
    Follow(false);
    UIPanel::OnDisappear();
}

void PopupMailDetail::RegisterEvent() {
    for (engine::ui::Button* close : {CloseButton.get(), BGClose.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
    if (btnClaim) {
        btnClaim->onClick.RemoveAllListeners();
        btnClaim->onClick.AddListener(this, &PopupMailDetail::OnClickClaim);
    }
}

void PopupMailDetail::UnregisterEvent() {
    for (engine::ui::Button* close : {CloseButton.get(), BGClose.get()})
        if (close) close->onClick.RemoveAllListeners();
}

void PopupMailDetail::UpdateTime() {
    tp = MailItem::Remaining(data);
    // Past the end the text is made from a zero span rather than a negative one, and the updates
    // stop.
    if (tp.TotalSeconds() < 0) {
        if (txtTimeLeft) txtTimeLeft->SetText(MailItem::TimeText(engine::TimeSpan()));
        Follow(false);
        return;
    }
    if (txtTimeLeft) txtTimeLeft->SetText(MailItem::TimeText(tp));
}

void PopupMailDetail::OnClickClaim() {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // Disabled while the claim runs; the callback enables it again so that a failed claim can be
    // retried.
    if (btnClaim) btnClaim->SetInteractable(false);
    if (!popup) return;
    engine::Ref<PopupMailDetail> self(this);
    popup->ClaimMail(data, [self](bool claimed) {
        if (!self) return;
        if (self->btnClaim) self->btnClaim->SetInteractable(true);
        // The player may have closed the popup before the reply, so it is closed only if still
        // open.
        if (claimed && self->IsOpen()) self->Close();
    });
}

void PopupMailDetail::Follow(bool on) {
    // Only a repeated on is skipped; off always goes on to remove the listener.
    if (on == isUseUpdateTime && on) return;
    isUseUpdateTime = on;
    auto* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    // Removed before adding, so UpdateTime is subscribed at most once.
    hub->UpdateTimePerSecond.RemoveListener(this, &PopupMailDetail::UpdateTime);
    if (on) hub->UpdateTimePerSecond.AddListener(this, &PopupMailDetail::UpdateTime);
}
