/*
 * Runs a popup where the player picks one reward from a list and pays for it with the boxes passed
 * in. Show makes the panel and hands it both, OnAppear copies them and starts with nothing picked,
 * and the claim button stays hidden until a choice arrives. A tapped cell reaches the popup
 * through the ProgressionLinks hook, so Connect has to run before a tap can count. Select stores
 * the index, and Claim reads it and has ItemUseActions spend the boxes and grant the reward.
 */
#include "game/heroes/PopupSelectReward.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Template.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/ItemUseActions.h"
#include "game/data/UserProfile.h"
#include "game/features/PopupFrame.h"
#include "game/features/PopupShowRewardFull.h"
#include "game/features/ProgressionLinks.h"
#include "game/features/SelectRewardItem.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UIListReward.h"
#include "game/ui/UILocalize.h"
#include "game/ui/UIScrollview.h"

PopupSelectReward* PopupSelectReward::Show(const Reward& box, const RewardList& rewards) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupSelectReward>(UI_PANEL::PopupSelectReward) : nullptr;
    if (popup) popup->OnAppear(box, rewards);
    return popup;
}

void PopupSelectReward::Connect() {
    // The hook gets a general panel, so the component lookup drops the call when that panel is not
    // this popup. The lambda captures nothing, which lets one hook serve whichever popup is open.
    ProgressionLinks::SelectReward = [](UIPanel& panel, int index) {
        if (auto* popup = panel.GetComponent<PopupSelectReward>()) popup->Select(index);
    };
}

void PopupSelectReward::RegisterChoiceTemplate() {
    // Build calls this for every popup it makes, so the check keeps the registration to the first
    // one.
    if (engine::Template::Has(kChoiceTemplate)) return;
    engine::ui::Builder::RegisterTemplate(kChoiceTemplate, [](engine::ui::Builder& b) {
        b.Size(180, 240);
        auto* image = b.node().AddComponent<engine::ui::Image>();
        image->SetColor(engine::Color(0.18f, 0.23f, 0.33f, 1.0f));
        auto* toggle = b.node().AddComponent<engine::ui::Toggle>();
        toggle->SetTargetGraphic(image);
        SelectRewardItem* cell = b.node().AddComponent<SelectRewardItem>();
        cell->Toggle = toggle;
        b.Children([&] {
            engine::ui::Image* glow = nullptr;
            // The glow lies over the whole cell. With raycasts off, taps pass through it to the
            // background image that the toggle uses as its target.
            b.Image("Checkmark", &glow).Stretch(6).Color(0xFFD96673).RaycastTarget(false);
            toggle->SetGraphic(glow->gameObject());
            b.Node("Cell").Size(160, 160).Pos(0, 30).Do([&](engine::GameObject&) { cell->Build(b, 160.0f); });
            b.Text("Name")
                .Size(176, 50)
                .Pos(0, -90)
                .FontSize(22)
                .Align(engine::ui::Center)
                .TextColor(0xFFFFFFFF)
                .RaycastTarget(false)
                .AddTo<UILabel>(&cell->rewardName);
        });
    });
}

void PopupSelectReward::Build(engine::ui::Builder& b) {
    PopupFrame::Build(b, *this, 1100, 760, &txtTitle, &btnClose, &btnClose2, [&] {
        engine::ui::ScrollRect* scroll = nullptr;
        b.ScrollView("List", &scroll).Size(1000, 480).Pos(0, 40);
        engine::ui::RectTransform* content = scroll->content();
        // The grid cell has the same 180 by 240 size as the choice template, so a change to one
        // needs the same change in the other.
        engine::ui::Builder(*content->gameObject()).Grid({180, 240}, {16, 16}).FitContent();
        auto* list = scroll->gameObject()->AddComponent<UIListReward>();
        auto* rows = scroll->gameObject()->AddComponent<UIScrollview>();
        list->ScrollView = rows;
        rows->Root = content;
        ListItem = list;
        // The row template, kept inactive: a reward cell, its name and its toggle.
        RegisterChoiceTemplate();
        engine::GameObject* made = nullptr;
        // The template is placed under the scroll object and not under its content, which keeps it
        // out of the grid of real choices.
        engine::ui::Builder(*scroll->gameObject()).Instance(kChoiceTemplate, &made);
        SelectRewardItem* cell = made ? made->GetComponent<SelectRewardItem>() : nullptr;
        rows->Prefab = cell;
        if (made) made->SetActive(false);
        b.Button("Claim", &btnClaimEnable).Size(320, 100).Pos(0, -300).Color(0x2E9E4FFF).Children([&] {
            b.Text("Label")
                .Stretch(6)
                .FontSize(36)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .With<UILocalize>([](UILocalize& l) { l.SetKey(KEY_LOCALIZATION::ClaimLb); });
        });
        // Has the same size and place as the claim button. Just one of the two is meant to show,
        // and Select swaps them.
        engine::ui::Image* off = nullptr;
        b.Image("ClaimOff", &off).Size(320, 100).Pos(0, -300).Color(0x4A4F5AFF).RaycastTarget(false);
        btnClaimDisable = off->gameObject();
    });
}

void PopupSelectReward::OnAppear(const Reward& box, const RewardList& rewards) {
    // A repeated call on a panel already set up stops here, so it can't wipe the player's current
    // choice.
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    myRewards = rewards;
    myBox = box;
    CurrentIndexSelected = -1;
    if (txtTitle) txtTitle->SetText(Localization::Get(box.CodeName()));
    if (ListItem) ListItem->Init(myRewards, "", true);
    if (btnClaimDisable) btnClaimDisable->SetActive(true);
    if (btnClaimEnable) {
        btnClaimEnable->gameObject()->SetActive(false);
        // Cleared before adding, so that one tap runs Claim once even if a listener was left from
        // before.
        btnClaimEnable->onClick.RemoveAllListeners();
        btnClaimEnable->onClick.AddListener(this, &PopupSelectReward::Claim);
    }
}

void PopupSelectReward::RegisterEvent() {
    // Close has overloads, and the cast picks the one without arguments that a click listener
    // needs.
    for (engine::ui::Button* close : {btnClose.get(), btnClose2.get()})
        if (close) close->onClick.AddListener(this, static_cast<void (UIPanel::*)()>(&UIPanel::Close));
}

void PopupSelectReward::UnregisterEvent() {
    // Takes in the claim button too, whose listener was added in OnAppear and not in
    // RegisterEvent.
    for (engine::ui::Button* button : {btnClose.get(), btnClose2.get(), btnClaimEnable.get()})
        if (button) button->onClick.RemoveAllListeners();
}

void PopupSelectReward::Select(int index) {
    // With three rewards, 0 to 2 are accepted. An index of 3 or -1 changes nothing, so an earlier
    // valid choice stands.
    if (index < 0 || static_cast<std::size_t>(index) >= myRewards.Count()) return;
    CurrentIndexSelected = index;
    if (btnClaimDisable) btnClaimDisable->SetActive(false);
    if (btnClaimEnable) btnClaimEnable->gameObject()->SetActive(true);
}

void PopupSelectReward::Claim() {
    // Also stops a second tap after a successful claim, because the index is back at -1 by then.
    if (CurrentIndexSelected < 0 || static_cast<std::size_t>(CurrentIndexSelected) >= myRewards.Count())
        return;
    UserProfile* user = UserProfile::Peek();
    if (!user) return;
    AudioAssistant::Shot(TYPE_SOUND::CLAIM_BUTTON);
    // Held as a copy, so the grant doesn't depend on the popup's own list while the claim runs.
    const Reward chosen = myRewards.AllRewards()[static_cast<std::size_t>(CurrentIndexSelected)];
    // Granted only once the boxes are paid, in one commit.
    const ItemUseActions::Outcome got = ItemUseActions::ClaimChoice(*user, myBox, chosen);
    // The popup stays open with its choice kept, and the player can try again or close it.
    if (got.result == ItemUseActions::Result::NotEnough) {
        UserProfile::WarnNotEnough();
        return;
    }
    if (!got.Ok()) return;
    // Reset before Close, so a tap that still gets through while the popup goes away can't claim
    // twice.
    CurrentIndexSelected = -1;
    Close();
    if (!got.rewards.Empty()) PopupShowRewardFull::Show(got.rewards.AllRewards().front(), "", 5.0f);
}
