/*
 * Lets the player pick one supporter from a grid of eligible heroes, previews its bonus, and
 * passes the pick on to PopupChannelConfirm. Init fills the grid from PopupChannel::Candidates,
 * and InitHeroInfo switches the right-hand side between the hint and the preview. Supporter is the
 * state they share: it is NONE while nothing is picked, and ConfirmSelect goes no further until it
 * names an owned hero. Nothing is placed in the slot here.
 */
#include "game/heroes/PopupChannelSelect.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/Utils.h"
#include "game/data/ChannelActions.h"
#include "game/data/Hero.h"
#include "game/heroes/ChannelHeroSelectItem.h"
#include "game/heroes/ChannelStatItem.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/PopupChannel.h"
#include "game/heroes/PopupChannelConfirm.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"

namespace {
// Skips a null reference, so callers can switch groups without checking each one.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Returns null when there is no GUIManager or it gives no panel.
PopupChannelSelect* PopupChannelSelect::Show(const Hero& target, int index) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupChannelSelect>(UI_PANEL::PopupChannelSelect) : nullptr;
    if (popup) popup->OnAppear(target, index);
    return popup;
}

void PopupChannelSelect::Build(engine::ui::Builder& b) {
    BuildFrame(b, 1400, 900, [&] {
        b.Node("Heroes", &heroRoot)
            .Size(560, 800)
            .Pos(-380, 0)
            .Grid({170, 220}, {14, 14})
            .Add<engine::ui::ToggleGroup>()
            .Bind(&heroGroup);
        // Lets the picked hero be switched off again, so the grid can return to having no pick,
        // the state Init starts from.
        if (heroGroup) heroGroup->SetAllowSwitchOff(true);
        b.Node("Open").Size(700, 500).Pos(300, 120).Bind(&openGrp).Children([&] {
            b.Text("Hint")
                .Size(640, 100)
                .FontSize(30)
                .Align(engine::ui::Center)
                .Label(Localization::Get(std::string_view("SelectSupporterLb")))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "SelectSupporterLb"); });
        });
        b.Node("Ready").Size(700, 500).Pos(300, 120).Bind(&readyGrp).Children([&] {
            channelHeroItem = HeroItem::Make(b, "Candidate", 170, 220);
            b.Pos(-240, 110);
            b.Text("CP")
                .Size(200, 50)
                .Pos(-240, -30)
                .FontSize(28)
                .Align(engine::ui::Center)
                .TextColor(0xFFD966FF)
                .AddTo<UILabel>(&cpLb);
            b.Node("Stats", &statRoot).Size(600, 250).Pos(40, -110).Column(6);
        });
        b.Button("Select", &selectBtn).Size(300, 100).Pos(300, -330).Color(0x3FAE5AFF).Children([&] {
            b.Text("Label")
                .Stretch(6)
                .FontSize(32)
                .Bold()
                .Align(engine::ui::Center)
                .RaycastTarget(false)
                .Label(Localization::Get(std::string_view("SelectLb")))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "SelectLb"); });
        });
        // This image has the same size and position as the Select button; InitHeroInfo shows one
        // of the two at a time.
        b.Image("SelectDisabled").Size(300, 100).Pos(300, -330).Color(0x555B6EFF).Bind(&selectBtnDisable);
    });
}

void PopupChannelSelect::OnAppear(const Hero& target, int index) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    Data = target.CodeName;
    ChannelIndex = index;
    Init();
}

// Grows the list of items to the number of candidates and never shrinks it; spare items are
// hidden. With 5 items and 3 candidates, items 0 to 2 are filled and 3 and 4 hidden; with 7
// candidates, two more items are made first.
void PopupChannelSelect::Init() {
    // Drops any earlier pick before the grid is filled, so Supporter cannot name a hero from an
    // older list.
    InitHeroInfo(HERO::NONE);
    const std::vector<HERO> candidates = PopupChannel::Candidates(Data);
    while (heroes.size() < candidates.size() && heroRoot) {
        engine::ui::Builder b(*heroRoot->gameObject());
        ChannelHeroSelectItem* item =
            ChannelHeroSelectItem::Make(b, "Hero" + std::to_string(heroes.size()), 170, 220);
        // The item holds a pointer back to this popup, and joining the shared group keeps at most
        // one hero picked.
        item->popup = this;
        if (item->toggle && heroGroup) item->toggle->SetGroup(heroGroup.get());
        heroes.emplace_back(item);
    }
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        if (!heroes[i]) continue;
        heroes[i]->gameObject()->SetActive(i < candidates.size());
        if (i < candidates.size()) heroes[i]->Init(HeroLook::Owned(candidates[i]));
    }
}

// Treats NONE and a hero that is not owned alike: Supporter becomes NONE, the hint and the
// disabled image show, and the old preview is hidden but not cleared. For an owned hero the
// visibility is switched first, then the card, combat points and stat rows are filled.
void PopupChannelSelect::InitHeroInfo(HERO code) {
    const Hero* supporter = code == HERO::NONE ? nullptr : HeroLook::Owned(code);
    Supporter = supporter ? code : HERO::NONE;
    SetShown(openGrp, !supporter);
    SetShown(readyGrp, supporter != nullptr);
    if (selectBtn) selectBtn->gameObject()->SetActive(supporter != nullptr);
    SetShown(selectBtnDisable, !supporter);
    if (!supporter) return;
    if (channelHeroItem) channelHeroItem->Init(supporter);
    if (cpLb) cpLb->SetText(Utils::ToFormatString(HeroLinks::CombatPoint(code)));
    const Hero* target = HeroLook::Owned(Data);
    // The rows depend on the slot's level as well as the supporter; level 0 is used if the target
    // is not owned.
    const int level = target ? ChannelActions::SlotLevel(*target, ChannelIndex) : 0;
    std::vector<ChannelStatItem::Texts> texts;
    // A line with bonus 10 and extra 5 reads "10 + 5%", with only the "5%" coloured. The cast
    // drops decimals, so an amount of 12.7 is shown as 12.
    for (const ChannelStatItem::Line& l : ChannelStatItem::Lines(code, level))
        texts.push_back({l.stat, fmt::format("{} + <color=#FFDC00>{}%</color>", l.bonus, l.extra),
                         Utils::ToFormatString(static_cast<std::int64_t>(l.amount))});
    ChannelStatItem::Fill(stats, statRoot.get(), texts, 600);
}

// Looks both heroes up again, because only their codes are stored. If either is gone the picker
// stays open; otherwise the confirmation opens before this popup closes.
void PopupChannelSelect::ConfirmSelect() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const Hero* target = HeroLook::Owned(Data);
    const Hero* supporter = Supporter == HERO::NONE ? nullptr : HeroLook::Owned(Supporter);
    if (!target || !supporter) return;
    PopupChannelConfirm::Show(*target, ChannelIndex, *supporter);
    Close();
}

void PopupChannelSelect::RegisterEvent() {
    HeroPopup::RegisterEvent();
    if (selectBtn) selectBtn->onClick.AddListener(this, &PopupChannelSelect::ConfirmSelect);
}

void PopupChannelSelect::UnregisterEvent() {
    HeroPopup::UnregisterEvent();
    if (selectBtn) selectBtn->onClick.RemoveAllListeners();
}
