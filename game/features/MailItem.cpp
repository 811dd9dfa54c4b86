/*
 * Draws one mailbox row and keeps its remaining time current. BuildRow creates the component and
 * its widgets, and Init binds a mail to the row, after which taps go to the popup with the row's
 * own copy of that mail. Rows with a day or less left follow the hub's per-second event through
 * Follow, and leave it when the time runs out or the row is disabled. A row can be given another
 * mail at any time, so late answers are matched by mail id.
 */
#include "game/features/MailItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameClock.h"
#include "game/core/StringExtensions.h"
#include "game/data/Reward.h"
#include "game/features/PopupMail.h"
#include "game/features/RewardItem.h"
#include "game/features/SocialLayout.h"
#include "game/features/TimedText.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"

void MailItem::BuildRow(engine::ui::Builder& b) {
    // The template has to be registered before Instance asks for it by name below.
    RewardItem::RegisterTemplate();
    auto* row = b.node().AddComponent<MailItem>();
    b.AddGroup(&row->group);
    b.Image("Bg").Stretch(4).Color(0x2A3550FF).RaycastTarget(false);
    engine::GameObject* cell = nullptr;
    b.Instance(RewardItem::kTemplate, &cell).Size(80, 80).Anchor(engine::ui::Left).Pos(50, 0);
    if (cell) row->rewardItem = cell->GetComponent<RewardItem>();
    SocialLayout::Label(b, "Title", &row->txtTit, 560, 44, -120, 16, 30, true, engine::ui::Left);
    SocialLayout::Label(b, "Time", &row->txtTime, 560, 36, -120, -22, 24, false, engine::ui::Left);
    SocialLayout::Button(b, "View", &row->btnView, 170, 70, 300, 0, 0x3C6FB4FF, KEY_LOCALIZATION::MailView);
    SocialLayout::Button(b, "Claim", &row->btnClaim, 170, 70, 490, 0, 0x3A8F4BFF,
                         KEY_LOCALIZATION::MailClaim);
}

engine::TimeSpan MailItem::Remaining(const MailData& mail) {
    return mail.timeEnd - (mail.isOffline ? GameClock::Now() : GameClock::UtcNow());
}

std::string MailItem::TimeText(engine::TimeSpan left) {
    const std::string mail = Localization::Get(KEY_LOCALIZATION::TimeMail);
    // Whole days are shown without the rest: 30 hours is 1.25 total days, so the text gets "1" and
    // the other six hours are dropped.
    if (left.TotalDays() > 1)
        return StringExtensions::FillFormat(
            mail, {StringExtensions::FillFormat(Localization::Get(KEY_LOCALIZATION::DayFormat),
                                                {std::to_string(left.Days())})});
    return StringExtensions::FillFormat(mail, {TimedText::HmsOfDay(left)});
}

void MailItem::Init(PopupMail* mail, const MailData& mailData) {
    data = mailData;
    popup = mail;
    const bool done = data.status > 1;
    if (group) group->SetAlpha(done ? 0.7f : 1.0f);
    // A server mail whose claim is under way stays closed to a second tap.
    if (btnClaim) btnClaim->SetInteractable(!done && !(mail && mail->ClaimPending(data.id)));
    if (rewardItem) {
        rewardItem->gameObject()->SetActive(!data.RewardCodeName.empty() && !data.RewardQuality.empty());
        // Code name and quality are separate lists; the cell shows the first pair, and is hidden
        // when either list is empty.
        if (!data.RewardCodeName.empty() && !data.RewardQuality.empty())
            rewardItem->Init(Reward(data.RewardCodeName[0], data.RewardQuality[0]));
    }
    if (txtTit) txtTit->SetText(data.title);
    tp = Remaining(data);
    // With more than a day left the text is written once and the row leaves the tick, which also
    // ends a subscription kept from an earlier mail.
    if (tp.TotalDays() > 1) {
        if (txtTime) txtTime->SetText(TimeText(tp));
        Follow(false);
    } else {
        Follow(true);
        UpdateTime();
    }
    if (btnView) {
        // Rows are bound again and again, so old handlers go first; otherwise one tap would fire
        // several times.
        btnView->onClick.RemoveAllListeners();
        btnView->onClick.AddListener(this, &MailItem::OnClickView);
    }
    if (btnClaim) {
        btnClaim->onClick.RemoveAllListeners();
        btnClaim->onClick.AddListener(this, &MailItem::OnClickClaim);
    }
    gameObject()->SetActive(true);
}

void MailItem::UpdateTime() {
    tp = Remaining(data);
    if (tp.TotalSeconds() < 0) {
        Follow(false);
        return;
    }
    if (txtTime) txtTime->SetText(TimeText(tp));
}

void MailItem::OnClickView() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    if (popup) popup->ViewMail(data);
}

void MailItem::OnClickClaim() {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // The button closes before the request goes out, so a second tap cannot send the same claim
    // while the first is pending.
    if (btnClaim) btnClaim->SetInteractable(false);
    if (!popup) return;
    engine::Ref<MailItem> self(this);
    // The id is copied because Init may replace data before the answer comes. The button opens
    // again just for a failed claim of the mail still on the row.
    const std::string id = data.id;
    popup->ClaimMail(data, [self, id](bool claimed) {
        // The row may show another mail by now.
        if (!claimed && self && self->data.id == id && self->btnClaim) self->btnClaim->SetInteractable(true);
    });
}

void MailItem::OnDisable() {
    // A disabled row gets no ticks; Init has to run again to bring them back.
    Follow(false);
}

void MailItem::Follow(bool on) {
    // Repeating Follow(true) does nothing, while Follow(false) goes on to remove the listener even
    // if the flag is already off.
    if (on == isUseUpdateTime && on) return;
    isUseUpdateTime = on;
    auto* hub = on ? EventGlobalManager::Instance() : EventGlobalManager::Peek();
    if (!hub) return;
    // Removing before adding keeps the row to a single subscription.
    hub->UpdateTimePerSecond.RemoveListener(this, &MailItem::UpdateTime);
    if (on) hub->UpdateTimePerSecond.AddListener(this, &MailItem::UpdateTime);
}
