/*
 * Builds a check-in day around a nested reward cell and redraws it from what its subclass reports.
 * Reward, state and caption come from virtual getters, and nothing is cached here, so Init can be
 * called whenever the data changes. A tap goes through OnClaim, which asks the subclass to pay and
 * then redraws.
 */
#include "game/features/CheckInRewardItem.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/features/PopupShowReward.h"
#include "game/features/RewardItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/UILabel.h"

void CheckInRewardItem::Build(engine::ui::Builder& b, CheckInRewardItem& item) {
    // The template must exist before the Instance call below uses it.
    RewardItem::RegisterTemplate();
    b.Anchor(engine::ui::Center).Size(200, 280);
    b.Children([&] {
        b.Button("Bg", &item.Interaction).Stretch().Color(0x2E3B55FF);
        engine::GameObject* cell = nullptr;
        b.Instance(RewardItem::kTemplate, &cell).Size(180, 180).Pos(0, 30);
        if (cell) item.rewardItem = cell->GetComponent<RewardItem>();
        // The day's button takes the tap, not the cell's own.
        if (item.rewardItem && item.rewardItem->Interaction)
            if (auto* icon = item.rewardItem->Interaction->gameObject()->GetComponent<engine::ui::Image>())
                icon->SetRaycastTarget(false);
        b.Text("Caption")
            .Size(200, 50)
            .Pos(0, -100)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false);
        // Attached to the Caption text just built, so it has to come before the next widget.
        item.QuantityLb = b.node().AddComponent<UILabel>();
        b.Image("Claimable").Stretch(-4).Color(0xF6B23660).RaycastTarget(false);
        item.claimableObj = &b.node();
        b.Image("Claimed").Size(80, 80).Pos(50, 60).Color(0x7FD67FFF).RaycastTarget(false);
        item.claimedObj = &b.node();
        b.Image("Locked").Stretch().Color(0x00000080).RaycastTarget(false);
        item.lockedObj = &b.node();
    });
}

void CheckInRewardItem::Init() {
    if (rewardItem) rewardItem->Init(GetMyReward());
    // Read once so that the three marks agree; at most one of them is shown.
    const CHECKIN_REWARD_STATE state = GetMyState();
    if (claimedObj) claimedObj->SetActive(state == CHECKIN_REWARD_STATE::Claimed);
    if (claimableObj) claimableObj->SetActive(state == CHECKIN_REWARD_STATE::Claimable);
    if (lockedObj) lockedObj->SetActive(state == CHECKIN_REWARD_STATE::Lock);
    if (QuantityLb) QuantityLb->SetText(GetMyContent());
    if (Interaction) {
        // Init runs again after each claim attempt, so the old handler is removed to keep a single
        // one.
        Interaction->onClick.RemoveAllListeners();
        Interaction->onClick.AddListener(this, &CheckInRewardItem::OnClaim);
    }
}

void CheckInRewardItem::OnClaim() {
    // The handler is attached in all states, so this check is what makes taps on locked or claimed
    // days do nothing.
    if (GetMyState() != CHECKIN_REWARD_STATE::Claimable) return;
    // An empty result means nothing was paid, so there is neither sound nor popup.
    if (std::optional<Reward> paid = ClaimAction()) {
        AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
        PopupShowReward::Show(*paid, "", 5.0f);
    }
    // Redraws after a refused claim too, so the marks match the current state either way.
    Init();
}
