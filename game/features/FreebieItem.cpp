/*
 * Runs a freebie row from tap to payout and on to the next row. Claim asks for a video ad, whose
 * completion calls OnAdsComplete; a grant that goes through shows the reward and starts the
 * cool-down. Update counts that down, and FinishCoolDown marks the row claimed and has the parent
 * popup set up the following one. The row's state stays CLAIMABLE during the countdown, so
 * coolDownLeft_ is what tells the two phases apart: negative means no countdown.
 */
#include "game/features/FreebieItem.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/platform/NumberFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/Context.h"
#include "game/core/StringExtensions.h"
#include "game/data/LiveClaimActions.h"
#include "game/data/RewardList.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFreebie.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

void FreebieItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kTemplate, [](engine::ui::Builder& b) {
        b.Size(kWidth, kHeight);
        b.node().AddComponent<FreebieItem>()->BuildRow(b);
    });
}

void FreebieItem::BuildRow(engine::ui::Builder& b) {
    // Makes a captioned bar near the bottom edge, at y = -380 / 2 + 40 = -150. The three state
    // bars share this place, so SetState must show no more than one at a time.
    auto mark = [&](const char* name, std::uint32_t color, const char* key) {
        engine::GameObject* made = nullptr;
        b.Image(name)
            .Size(kWidth - 20, 60)
            .Pos(0, -kHeight / 2 + 40)
            .Color(color)
            .RaycastTarget(false)
            .Bind(&made);
        PanelLayout::Caption(b, key, 28);
        return made;
    };
    b.Children([&] {
        b.Image("Card").Stretch().Color(0x253049F0).RaycastTarget(false);
        b.Text("Label")
            .Size(kWidth, 50)
            .Pos(0, kHeight / 2 - 35)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .TextColor(0xFFE27AFF)
            .RaycastTarget(false)
            .AddTo<UILabel>(&Label);
        b.Node("Cell").Size(200, 200).Pos(0, 20);
        Build(b, 200);
        ClaimedFX = mark("Claimed", 0x5A5F6BFF, "Claimed");
        ClaimableFX = mark("Claimable", 0x27AE60FF, "WatchAdLb");
        UnclaimableFX = mark("Locked", 0x34425EFF, "LockedLb");
        b.Image("CoolDown", &CoolDownImage)
            .Stretch()
            .Color(0x000000A0)
            .Fill(1.0f, engine::ui::Image::FillMethod::Radial360)
            .RaycastTarget(false)
            .Active(false);
        b.Text("CoolDownText")
            .Size(kWidth, 120)
            .FontSize(90)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&CoolDownText)
            .Active(false);
    });
}

void FreebieItem::Init(const Reward& reward, CLAIM_STATE claimState, PopupFreebie* parent, int rowIndex) {
    Parent = parent;
    index = rowIndex;
    RewardItem::Init(reward);
    // Rows count from 0 but the label from 1: rowIndex 0 reads as 1.
    if (Label)
        Label->SetText(StringExtensions::FillFormat(
            Localization::Get(KEY_LOCALIZATION::FREEBIE_ITEM_LABEL_FORMAT), {std::to_string(rowIndex + 1)}));
    SetState(claimState);
    // Written after RewardItem::Init, so this "x" form is the text that stays.
    if (QuantityLb)
        QuantityLb->SetText("x" + engine::NumberFormat::Grouped(static_cast<long long>(reward.Quantity)));
}

void FreebieItem::SetState(CLAIM_STATE claimState) {
    state = claimState;
    if (UnclaimableFX) UnclaimableFX->SetActive(claimState == CLAIM_STATE::UNCLAIMABLE);
    if (ClaimableFX) ClaimableFX->SetActive(claimState == CLAIM_STATE::CLAIMABLE);
    if (ClaimedFX) ClaimedFX->SetActive(claimState == CLAIM_STATE::CLAIMED);
}

void FreebieItem::InteractAction() {
    Claim();
}

void FreebieItem::Claim() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // The state alone would let a second tap through during the countdown, as it is still
    // CLAIMABLE then.
    if (state != CLAIM_STATE::CLAIMABLE || IsCoolingDown()) return;
    // The ad can end after the row is gone, so the callback holds a Ref and tests it before the
    // call.
    engine::Ref<FreebieItem> self(this);
    Context::ShowVideoAds("FREEBIE", [self] {
        if (self) self->OnAdsComplete();
    });
}

void FreebieItem::OnAdsComplete() {
    UserProfile* profile = UserProfile::Peek();
    Reward paid;
    // The grant is applied to the profile here, not at the tap. If it is refused, no reward is
    // shown, no countdown starts and the row keeps its state.
    if (!profile || !profile->Loaded || !Applied(LiveClaimActions::Freebie(*profile, index, paid))) return;
    if (UserDataLinks::ShowReward) {
        RewardList shown;
        shown.Add(paid);
        UserDataLinks::ShowReward(shown, "", 5.0f);
    }
    StartCoolDown();
    LocalNotification::RefreshBadge(ShortcutType::Freebie);
}

void FreebieItem::StartCoolDown() {
    // The state bars give way to the countdown; SetState brings one back at the end.
    for (engine::GameObject* fx : {ClaimedFX.get(), ClaimableFX.get(), UnclaimableFX.get()})
        if (fx) fx->SetActive(false);
    // Must be set before the Update call below, which returns at once while this is negative. That
    // call draws the full ring and the first number without waiting a frame.
    coolDownLeft_ = kCoolDown;
    coolDownEnd_ = engine::Time::unscaledTime() + kCoolDown;
    if (CoolDownImage) CoolDownImage->gameObject()->SetActive(true);
    if (CoolDownText) CoolDownText->gameObject()->SetActive(true);
    Update();
}

void FreebieItem::Update() {
    if (!IsCoolingDown()) return;
    // Subtracted in double and narrowed afterwards, so a long running time does not cost the small
    // remainder its precision.
    coolDownLeft_ = static_cast<float>(coolDownEnd_ - engine::Time::unscaledTime());
    if (coolDownLeft_ < 0.0f) {
        FinishCoolDown();
        return;
    }
    if (CoolDownImage) CoolDownImage->SetFillAmount(coolDownLeft_ / kCoolDown);
    // Rounded up: with 2.4 s left the text shows 3 and the ring is filled to 2.4 / 3 = 0.8.
    if (CoolDownText) CoolDownText->SetText(std::to_string(static_cast<int>(std::ceil(coolDownLeft_))));
}

void FreebieItem::FinishCoolDown() {
    // Ends IsCoolingDown, so Update goes idle and the row's own state decides about taps again.
    coolDownLeft_ = -1.0f;
    if (CoolDownImage) CoolDownImage->gameObject()->SetActive(false);
    if (CoolDownText) CoolDownText->gameObject()->SetActive(false);
    SetState(CLAIM_STATE::CLAIMED);
    if (Parent) Parent->SetUpItem(index + 1);
}
