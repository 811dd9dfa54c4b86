/*
 * Builds one day's cell and moves it between its states. Init clears both flags and marks, after
 * which SetClaimable or SetClaimed applies the day's state, and the claim button has a handler
 * only while the day is claimable. Paid is the common ending for a successful claim.
 */
#include "game/features/CheckInItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/CheckInPanel.h"
#include "game/features/PopupShowReward.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/ShowTooltipItem.h"

void CheckInItem::Register(const char* name, CheckInItem* (*make)(engine::GameObject&)) {
    if (engine::Template::Has(name)) return;
    RewardItem::RegisterTemplate();
    // The factory pointer is captured by value because the template is built after Register has
    // returned.
    engine::ui::Builder::RegisterTemplate(name, [make](engine::ui::Builder& b) {
        b.Size(kSize, kSize + 70);
        Build(b, *make(b.node()));
    });
}

void CheckInItem::Build(engine::ui::Builder& b, CheckInItem& item) {
    b.Children([&] {
        b.Image("Bg").Stretch().Color(0x2E3B55FF).RaycastTarget(false);
        // In the cell of 200 by 270, the reward spans -70 to 130 vertically and the label -125 to
        // -75, so they do not overlap.
        b.Node("Cell").Size(kSize, kSize).Pos(0, 30);
        // Fills the Cell node just made; the qualified name is needed because this class's own
        // Build hides the base's.
        item.RewardItem::Build(b, kSize);
        b.Text("Label", &item.LabelText)
            .Size(kSize, 50)
            .Pos(0, -100)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false);
        b.Image("Claimable").Stretch(-4).Color(0xF6B23660).RaycastTarget(false);
        item.ClaimableFX = &b.node();
        b.Image("Claimed").Size(80, 80).Pos(50, 60).Color(0x7FD67FFF).RaycastTarget(false);
        item.ClaimedFX = &b.node();
        // Built last and fully transparent, so it covers the whole cell and takes the tap.
        b.Button("Claim", &item.ClaimButton).Stretch().Color(0x00000000);
    });
}

void CheckInItem::Init(CheckInPanel* parent, int index, const Reward& reward) {
    RewardItem::Init(reward);
    ParentPanel = parent;
    Index = index;
    claimable = claimed = false;
    if (LabelText) LabelText->SetText(Label(index));
    if (ClaimableFX) ClaimableFX->SetActive(false);
    if (ClaimedFX) ClaimedFX->SetActive(false);
    if (ClaimButton) ClaimButton->onClick.RemoveAllListeners();
    if (TooltipItem) TooltipItem->gameObject()->SetActive(true);
}

void CheckInItem::SetClaimable() {
    claimable = true;
    if (ClaimButton) {
        // Clearing first keeps a repeated call from attaching ClaimReward twice.
        ClaimButton->onClick.RemoveAllListeners();
        ClaimButton->onClick.AddListener(this, &CheckInItem::ClaimReward);
    }
    if (ClaimableFX) ClaimableFX->SetActive(true);
}

void CheckInItem::SetClaimed() {
    claimed = true;
    claimable = false;
    if (ClaimedFX) ClaimedFX->SetActive(true);
    if (ClaimableFX) ClaimableFX->SetActive(false);
    if (ClaimButton) ClaimButton->onClick.RemoveAllListeners();
}

void CheckInItem::Paid(const Reward& granted, ShortcutType badge) {
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // Drops the click handler before the popup opens, so another tap cannot claim the day again.
    SetClaimed();
    PopupShowReward::Show(granted, "", 5.0f);
    LocalNotification::RefreshBadge(ShortcutType::Checkin);
    LocalNotification::RefreshBadge(badge);
    // Comes last because it sets up all the panel's items again, this one included.
    if (ParentPanel) ParentPanel->Refresh();
}
