/*
 * Shows one invite tier as a card and pays out its reward on a tap. Build lays out the widgets and
 * keeps references to them, Init fills them from the config lists and the profile's invite count,
 * and Claim runs from the button that Init wires up. The fields myIndex, claimed and isAvailable
 * carry the tier's state from Init to Claim, so a tap pays nothing until Init has succeeded.
 */
#include "game/features/LocalInviteItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "game/config/ConfigManager.h"
#include "game/config/SubsystemConfig.h"
#include "game/config/enums/ShortcutType.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"
#include "game/data/LiveClaimActions.h"
#include "game/data/OtherData.h"
#include "game/data/RewardList.h"
#include "game/data/UserDataLinks.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/RewardItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/LocalNotification.h"
#include "game/ui/Localization.h"
#include "game/ui/PanelLayout.h"
#include "game/ui/UILabel.h"

void LocalInviteItem::RegisterTemplate() {
    if (engine::Template::Has(kTemplate)) return;
    engine::ui::Builder::RegisterTemplate<LocalInviteItem>(kTemplate);
}

void LocalInviteItem::Build(engine::ui::Builder& b) {
    b.Size(kWidth, kHeight);
    b.Children([&] {
        b.Image("Card").Stretch().Color(0x253049F0).RaycastTarget(false);
        b.Text("Require")
            .Size(kWidth - 10, 50)
            .Pos(0, kHeight / 2 - 35)
            .FontSize(28)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .AddTo<UILabel>(&QuantityLb);
        b.Node("Reward").Size(180, 180).Pos(0, 30).AddTo<RewardItem>(&reward);
        reward->Build(b, 180);
        PopupFrame::CaptionButton(b, "Claim", &btnClaim, 240, 80, 0, -kHeight / 2 + 55, 0x27AE60FF,
                                  static_cast<int>(KEY_LOCALIZATION::ClaimLb));
        engine::GameObject* disabled = nullptr;
        // The grey plate takes the same 240 by 80 spot as the claim button, at y -125 (-360 / 2 +
        // 55), so Init must show at most one of the two.
        b.Image("ClaimDisabled")
            .Size(240, 80)
            .Pos(0, -kHeight / 2 + 55)
            .Color(0x5A5F6BFF)
            .RaycastTarget(false)
            .Bind(&disabled);
        PanelLayout::Caption(b, "ClaimLb", 32);
        btnClaimDisable = disabled;
    });
}

void LocalInviteItem::Init(int index) {
    const ConfigManager* cfg = ConfigManager::Peek();
    const SubsystemConfig* sub = cfg ? cfg->SubsystemCfg.get() : nullptr;
    const UserProfile* profile = UserProfile::Peek();
    const OtherData* other = profile ? profile->Other.get() : nullptr;
    const auto i = static_cast<std::size_t>(index);
    // The three lists run in parallel, one entry a tier, so the index has to fit all of them. On a
    // miss nothing is changed, and a fresh card keeps myIndex at -1, which makes Claim return at
    // once.
    if (!sub || !other || index < 0 || i >= sub->LocalInviteRequire.size() ||
        i >= sub->LocalInviteCodeName.size() || i >= sub->LocalInviteReward.size())
        return;
    myIndex = index;
    myReward = Reward(sub->LocalInviteCodeName[i], sub->LocalInviteReward[i]);
    claimed = Utils::CheckFlag(other->LocalInviteClaimIndex, index);
    isAvailable = other->LocalInvited >= sub->LocalInviteRequire[i];
    if (reward) reward->Init(myReward);
    if (btnClaim) {
        btnClaim->gameObject()->SetActive(isAvailable && !claimed);
        // Init may run again on the same card; without the reset one tap would call Claim once for
        // each Init.
        btnClaim->onClick.RemoveAllListeners();
        btnClaim->onClick.AddListener(this, &LocalInviteItem::Claim);
    }
    // Together with the button above this gives three looks: button when reached, plate when not
    // reached, neither once claimed.
    if (btnClaimDisable) btnClaimDisable->SetActive(!isAvailable && !claimed);
    if (QuantityLb)
        QuantityLb->SetText(StringExtensions::FillFormat(Localization::Get(std::string_view("FriendInvited")),
                                                         {std::to_string(sub->LocalInviteRequire[i])}));
}

void LocalInviteItem::Claim() {
    if (myIndex < 0 || claimed || !isAvailable) return;
    UserProfile* profile = UserProfile::Peek();
    Reward paid;
    // InviteTier fills paid, and the popup below shows that value, not the myReward cached by
    // Init. A refused claim leaves the card as it was, so the player can tap again.
    if (!profile || !profile->Loaded || !Applied(LiveClaimActions::InviteTier(*profile, myIndex, paid)))
        return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    claimed = true;
    if (btnClaim) btnClaim->gameObject()->SetActive(false);
    if (UserDataLinks::ShowReward) {
        RewardList shown;
        shown.Add(paid);
        UserDataLinks::ShowReward(shown, "", 5.0f);
    }
    LocalNotification::RefreshBadge(ShortcutType::LocalInvite);
}
