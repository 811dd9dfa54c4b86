/*
 * Shows the target and the chosen supporter side by side, lists what the supporter adds, and on
 * the button hands the pair to ChannelActions::Place. Show creates the panel, OnAppear stores the
 * two hero codes and the slot index, and InitChannelInfo fills the cards and stat rows from them.
 * Later steps look the heroes up again by code, so the popup keeps no Hero reference after
 * OnAppear returns.
 */
#include "game/heroes/PopupChannelConfirm.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Utils.h"
#include "game/data/ChannelActions.h"
#include "game/data/Hero.h"
#include "game/heroes/ChannelStatItem.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"

// Returns null when there is no GUIManager or it gives no panel; otherwise OnAppear has already
// been called on the result.
PopupChannelConfirm* PopupChannelConfirm::Show(const Hero& target, int index, const Hero& supporter) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupChannelConfirm>(UI_PANEL::PopupChannelConfirm) : nullptr;
    if (popup) popup->OnAppear(target, index, supporter);
    return popup;
}

void PopupChannelConfirm::Build(engine::ui::Builder& b) {
    BuildFrame(b, 1000, 760, [&] {
        targetHeroItem = HeroItem::Make(b, "Target", 180, 230);
        b.Pos(-250, 170);
        b.Text("Arrow").Size(100, 80).Pos(0, 170).FontSize(60).Align(engine::ui::Center).Label("<");
        channelHeroItem = HeroItem::Make(b, "Supporter", 180, 230);
        b.Pos(250, 170);
        b.Node("Stats", &statRoot).Size(700, 220).Pos(0, -90).Column(6);
        b.Button("Confirm", &confirmBtn).Size(300, 100).Pos(0, -290).Color(0x3FAE5AFF).Children([&] {
            b.Text("Label")
                .Stretch(6)
                .FontSize(32)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .Label(Localization::Get(std::string_view("ConfirmLb")))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "ConfirmLb"); });
        });
    });
}

// Does nothing once isInited is set, so a repeated call cannot swap the heroes under an open
// popup. The three fields must be set before InitChannelInfo, which reads them.
void PopupChannelConfirm::OnAppear(const Hero& target, int index, const Hero& supporter) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    Data = target.CodeName;
    ChannelIndex = index;
    Supporter = supporter.CodeName;
    InitChannelInfo();
}

void PopupChannelConfirm::InitChannelInfo() {
    const Hero* target = HeroLook::Owned(Data);
    const Hero* supporter = HeroLook::Owned(Supporter);
    // If either hero is not owned, the cards and rows are left as they were.
    if (!target || !supporter) return;
    if (targetHeroItem) targetHeroItem->Init(target);
    if (channelHeroItem) channelHeroItem->Init(supporter);
    // These totals are read before Confirm can place the supporter; if there are none, each row
    // shows a total of 0.
    const std::optional<HeroStatLayers> totals = HeroLinks::StatsOf(Data);
    std::vector<ChannelStatItem::Texts> texts;
    for (const ChannelStatItem::Line& l :
         ChannelStatItem::Lines(Supporter, ChannelActions::SlotLevel(*target, ChannelIndex)))
        texts.push_back({l.stat, Utils::ToFormatString(static_cast<std::int64_t>(l.amount)),
                         Utils::ToFormatString(totals ? totals->Get(HeroStatLayers::All, l.stat) : 0.0)});
    ChannelStatItem::Fill(stats, statRoot.get(), texts, 700);
}

void PopupChannelConfirm::Confirm() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    // A hero cannot support itself, and without a profile there is nothing to place into. The
    // popup closes whether or not Place ran.
    if (UserProfile* profile = HeroLook::Profile(); profile && Supporter != Data)
        ChannelActions::Place(*profile, Data, ChannelIndex, Supporter);
    Close();
}

void PopupChannelConfirm::RegisterEvent() {
    HeroPopup::RegisterEvent();
    if (confirmBtn) confirmBtn->onClick.AddListener(this, &PopupChannelConfirm::Confirm);
}

void PopupChannelConfirm::UnregisterEvent() {
    HeroPopup::UnregisterEvent();
    if (confirmBtn) confirmBtn->onClick.RemoveAllListeners();
}
