/*
 * Manages one channel slot of an owned hero: filling it with a supporter, upgrading the slot and
 * stopping it for gems. OnAppear stores just the hero's code and the slot index, and the methods
 * look the hero up again from that code. Init redraws the slot half and the upgrade half from that
 * state. The button handlers leave the change itself to ChannelActions or to another popup; while
 * events are registered, OnUpdateHeroParameter runs Init again.
 */
#include "game/heroes/PopupChannel.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/config/ConfigManager.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/enums/EnumTraits.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/Utils.h"
#include "game/data/ChannelActions.h"
#include "game/data/Hero.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroesData.h"
#include "game/data/Reward.h"
#include "game/data/UserProfile.h"
#include "game/heroes/ChannelStatItem.h"
#include "game/heroes/HeroFilter.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/PopupChannelSelect.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupBuyConfirm.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

// Names this popup's listener on the shared hub. Adding and removing must use the same key, since
// the lambda itself cannot be named again for removal.
constexpr std::uintptr_t kParameterKey = 1;

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void WarnNotEnough() {
    AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
}

engine::ui::Button* Action(engine::ui::Builder& b, const std::string& name, const std::string& key, float x,
                           float y, std::uint32_t color) {
    engine::ui::Button* button = nullptr;
    b.Button(name, &button).Size(280, 90).Pos(x, y).Color(color).Children([&] {
        b.Text("Label")
            .Stretch(6)
            .FontSize(30)
            .Bold()
            .Align(engine::ui::Center)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view(key)))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, key); });
    });
    return button;
}

}  // namespace

PopupChannel* PopupChannel::Show(const Hero& target, int index) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup = gui ? gui->NewPanel<PopupChannel>(UI_PANEL::PopupChannel) : nullptr;
    if (popup) popup->OnAppear(target, index);
    return popup;
}

// Codes of the owned heroes that ChannelActions::CanSupport accepts for this target, put through
// FilterHero with CpLow as the sort. Empty when the profile, its heroes or the target are not
// there, so callers cannot tell that apart from having no eligible hero.
std::vector<HERO> PopupChannel::Candidates(HERO code) {
    const UserProfile* profile = HeroLook::Profile();
    const Hero* target = HeroLook::Owned(code);
    if (!profile || !profile->Heroes || !target) return {};
    HeroFilter::HeroList eligible;
    for (const Hero& h : profile->Heroes->Heroes)
        if (ChannelActions::CanSupport(*profile, *target, h)) eligible.push_back(h.CodeName);
    return HeroFilter::FilterHero(eligible, FilterType::ALL, SortBy::CpLow);
}

void PopupChannel::Build(engine::ui::Builder& b) {
    BuildFrame(b, 1000, 800, [&] {
        b.Text("Title")
            .Size(900, 64)
            .Pos(0, 340)
            .FontSize(38)
            .Bold()
            .Align(engine::ui::Center)
            .Label(Localization::Get(std::string_view("ChannelLb")))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "ChannelLb"); });
        // Open and Ready fill the same area, and InitChannelInfo shows one of them at a time. The
        // upgrade group below is independent of that choice.
        b.Node("Open").Size(900, 420).Pos(0, 80).Bind(&openGrp).Children([&] {
            b.Text("Empty")
                .Size(800, 80)
                .Pos(0, 80)
                .FontSize(30)
                .Align(engine::ui::Center)
                .Label(Localization::Get(std::string_view("EmptyChannel")))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "EmptyChannel"); });
            selectBtn = Action(b, "Select", "SelectLb", 0, -40, 0x3FAE5AFF);
        });
        b.Node("Ready").Size(900, 420).Pos(0, 80).Bind(&readyGrp).Children([&] {
            channelHeroItem = HeroItem::Make(b, "Supporter", 180, 230);
            // Moves the card Make has just built; this relies on Make leaving the builder on that
            // node.
            b.Pos(-330, 60);
            b.Text("CP")
                .Size(200, 50)
                .Pos(-330, -100)
                .FontSize(28)
                .Align(engine::ui::Center)
                .TextColor(0xFFD966FF)
                .AddTo<UILabel>(&cpLb);
            b.Node("Stats", &statRoot).Size(600, 300).Pos(120, 40).Column(8);
            stopBtn = Action(b, "Stop", "StopChannelLb", 120, -170, 0xC0392BFF);
        });
        b.Node("Upgrade").Size(900, 200).Pos(0, -260).Bind(&upgradeGroup).Children([&] {
            b.Text("Level")
                .Size(200, 50)
                .Pos(-340, 40)
                .FontSize(30)
                .Bold()
                .Align(engine::ui::Left)
                .AddTo<UILabel>(&upgradeLv);
            b.Text("Bonus")
                .Size(400, 50)
                .Pos(-140, -20)
                .FontSize(28)
                .Align(engine::ui::Left)
                .AddTo<UILabel>(&upgradeBonus);
            b.Image("Material").Size(44, 44).Pos(130, 30).RaycastTarget(false);
            // The component sits on the Material node itself and is tied to that node's Image. Its
            // sprite depends on the hero, so InitUpgradeInfo sets it.
            upgradeMaterial = b.node().AddComponent<UISprite>();
            upgradeMaterial->Atlas = "heroes";
            upgradeMaterial->image = b.Get<engine::ui::Image>();
            b.Text("Cost")
                .Size(160, 50)
                .Pos(240, 30)
                .FontSize(28)
                .Align(engine::ui::Left)
                .AddTo<UILabel>(&upgradeCost);
            upgradeBtn = Action(b, "UpgradeChannel", "UpgradeLb", 300, -40, 0x16A085FF);
            b.Text("Max")
                .Size(280, 90)
                .Pos(300, -10)
                .FontSize(34)
                .Bold()
                .Align(engine::ui::Center)
                .TextColor(0xF5B041FF)
                .Label(Localization::Get(std::string_view("MaxLb")))
                .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "MaxLb"); })
                .Bind(&maxObj);
        });
    });
}

void PopupChannel::OnAppear(const Hero& target, int index) {
    if (isInited) return;
    UIPanel::OnAppear(0.0f);
    // Both fields must be set before Init, which reads them. Keeping the code instead of the
    // reference means no pointer into the hero list is held between calls.
    Data = target.CodeName;
    ChannelIndex = index;
    Init();
}

void PopupChannel::Init(int) {
    InitChannelInfo();
    InitUpgradeInfo();
}

// Shows either the open or the ready group. An unowned target, an index outside ListChannel and a
// slot holding NONE all count as open.
void PopupChannel::InitChannelInfo() {
    const Hero* target = HeroLook::Owned(Data);
    const bool valid =
        target && ChannelIndex >= 0 && static_cast<std::size_t>(ChannelIndex) < target->ListChannel.size();
    const HERO code = valid ? target->ListChannel[static_cast<std::size_t>(ChannelIndex)] : HERO::NONE;
    if (code == HERO::NONE) {
        SetShown(openGrp, true);
        SetShown(readyGrp, false);
        return;
    }
    SetShown(openGrp, false);
    SetShown(readyGrp, true);
    // A slot that names a hero the player does not own cannot be drawn, so the popup closes.
    const Hero* supporter = HeroLook::Owned(code);
    if (!supporter) {
        Close();
        return;
    }
    if (channelHeroItem) channelHeroItem->Init(supporter);
    if (cpLb) cpLb->SetText(Utils::ToFormatString(HeroLinks::CombatPoint(code)));
    // One row per line for the slot's level: a bonus of 20 with an extra of 5 reads 20% + 5%, the
    // second part coloured, beside the formatted amount.
    std::vector<ChannelStatItem::Texts> texts;
    for (const ChannelStatItem::Line& l :
         ChannelStatItem::Lines(code, ChannelActions::SlotLevel(*target, ChannelIndex)))
        texts.push_back({l.stat, fmt::format("{}% + <color=#FFDC00>{}%</color>", l.bonus, l.extra),
                         Utils::ToFormatString(l.amount)});
    ChannelStatItem::Fill(stats, statRoot.get(), texts, 600);
}

// Fills the level and bonus, then either the price or the maximum mark. An unowned target is
// treated as level 0.
void PopupChannel::InitUpgradeInfo() {
    const Hero* target = HeroLook::Owned(Data);
    const int level = target ? ChannelActions::SlotLevel(*target, ChannelIndex) : 0;
    if (upgradeLv)
        upgradeLv->SetText(
            HeroLook::Fill(Localization::Get(std::string_view("Level")), std::to_string(level)));
    if (upgradeBonus)
        upgradeBonus->SetText(HeroLook::Fill(Localization::Get(std::string_view("BonusChannelLb")),
                                             fmt::format("{}", ChannelActions::LevelBonus(level))));
    // A negative cost means there is no next level; a cost of 0 would still show the upgrade
    // button.
    const std::int64_t price = ChannelActions::LevelCost(level);
    const bool top = price < 0;
    if (upgradeCost) upgradeCost->gameObject()->SetActive(!top);
    if (upgradeMaterial) upgradeMaterial->gameObject()->SetActive(!top);
    if (upgradeBtn) upgradeBtn->gameObject()->SetActive(!top);
    SetShown(maxObj, top);
    if (top) return;
    if (upgradeCost) upgradeCost->SetText(Utils::ToFormatString(price));
    if (upgradeMaterial && target) upgradeMaterial->SetSprite(HeroCosts::ElementPoint(*target));
}

void PopupChannel::SelectAHero() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const Hero* target = HeroLook::Owned(Data);
    if (!target) return;
    // Checked first so that the selection popup does not open on an empty list.
    if (Candidates(Data).empty()) {
        PopupWarning::Show(Localization::Get(std::string_view("EmptyChannel")), 2.0f);
        return;
    }
    // A filled slot is not replaced from here; it has to be stopped first. An index past the end
    // of ListChannel counts as empty, as it does in InitChannelInfo.
    if (static_cast<std::size_t>(ChannelIndex) < target->ListChannel.size() &&
        target->ListChannel[static_cast<std::size_t>(ChannelIndex)] != HERO::NONE)
        return;
    PopupChannelSelect::Show(*target, ChannelIndex);
}

// ChannelActions::Upgrade decides and reports; here a success gets a sound, NotEnough a warning,
// and other results pass silently. Nothing is redrawn here: that happens when
// OnUpdateHeroParameter is raised.
void PopupChannel::Upgrade() {
    UserProfile* profile = HeroLook::Profile();
    if (!profile) return;
    const ChannelActions::Result r = ChannelActions::Upgrade(*profile, Data, ChannelIndex);
    if (ChannelActions::Ok(r))
        AudioAssistant::Shot(TYPE_SOUND::LEVEL_UP_HERO);
    else if (r == ChannelActions::Result::NotEnough)
        WarnNotEnough();
}

void PopupChannel::StopChannel() {
    AudioAssistant::Shot(TYPE_SOUND::CLICK_BUTTON);
    const Hero* target = HeroLook::Owned(Data);
    const UserProfile* profile = HeroLook::Profile();
    if (!target || !profile || ChannelIndex < 0 ||
        static_cast<std::size_t>(ChannelIndex) >= target->ListChannel.size() ||
        target->ListChannel[static_cast<std::size_t>(ChannelIndex)] == HERO::NONE)
        return;
    const ConfigManager* cm = ConfigManager::Peek();
    const std::int64_t gems = cm && cm->HeroSystemCfg ? cm->HeroSystemCfg->RemoveChannelCost : 0;
    // The same price is used with two signs: with a cost of 50, -50 goes to CanGetReward as an
    // amount to spend and +50 to the confirm popup. With no config the cost is 0.
    const Reward price("GEM", -gems);
    if (!profile->CanGetReward(price)) {
        WarnNotEnough();
        return;
    }
    PopupBuyConfirm::Show(Localization::Get(std::string_view("StopChannelLb")),
                          Localization::Get(std::string_view("StopChannelDes")),
                          Localization::Get(std::string_view("ConfirmLb")), Reward("GEM", gems),
                          [this] { ConfirmStopChannel(); });
}

void PopupChannel::ConfirmStopChannel() {
    UserProfile* profile = HeroLook::Profile();
    if (!profile) return;
    // The gems may have changed while the confirm popup was open, so NotEnough is handled again
    // here. Init runs whatever the result, so the popup shows the slot as it now is.
    if (ChannelActions::Stop(*profile, Data, ChannelIndex) == ChannelActions::Result::NotEnough)
        WarnNotEnough();
    Init();
}

void PopupChannel::RegisterEvent() {
    HeroPopup::RegisterEvent();
    if (selectBtn) selectBtn->onClick.AddListener(this, &PopupChannel::SelectAHero);
    if (upgradeBtn) upgradeBtn->onClick.AddListener(this, &PopupChannel::Upgrade);
    if (stopBtn) stopBtn->onClick.AddListener(this, &PopupChannel::StopChannel);
    // The hero passed by the event is ignored; a change to any hero redraws, as target and
    // supporter both feed the display.
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateHeroParameter.AddListener(this, kParameterKey, [this](HERO) { Init(); });
}

void PopupChannel::UnregisterEvent() {
    HeroPopup::UnregisterEvent();
    for (engine::ui::Button* button : {selectBtn.get(), upgradeBtn.get(), stopBtn.get()})
        if (button) button->onClick.RemoveAllListeners();
    // Only this popup's entry is removed, because the hub is global and may hold other listeners,
    // unlike the buttons cleared above.
    if (auto* hub = EventGlobalManager::Instance())
        hub->OnUpdateHeroParameter.RemoveListener(this, kParameterKey);
}
