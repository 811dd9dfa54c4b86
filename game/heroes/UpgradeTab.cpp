/*
 * Draws one upgrade row and turns presses on its button into purchases through UpgradeGroup. Init
 * binds the row to a slot and LocalRefresh draws it as locked, buyable or at its cap. A press
 * starts in StartHoldButton; after a delay Update steps levels through Upgrade, and each step
 * stays in the group until EndHoldButton has it buy them together. Release treats a press that
 * ended within the delay as a tap and buys one level. Disabling the row, pausing the application
 * or a refused step also ends the hold through EndHoldButton.
 */
#include "game/heroes/UpgradeTab.h"

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/enums/EnumTraits.h"
#include "game/data/Hero.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroUpgradeAction.h"
#include "game/heroes/HeroLinks.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroTutorial.h"
#include "game/heroes/HoldButton.h"
#include "game/heroes/StarBar.h"
#include "game/heroes/UpgradeGroup.h"
#include "game/ui/Localization.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Indexes past the end use the last entry, so index 5 in a list of three reads entry 2. An empty
// list or a negative index gives 0.
float At(const std::vector<float>& list, int i) {
    if (list.empty() || i < 0) return 0.0f;
    return list[std::min<std::size_t>(static_cast<std::size_t>(i), list.size() - 1)];
}

std::string Gain(float value) {
    return HeroLook::ThreeDecimals(value);
}

}  // namespace

UpgradeTab* UpgradeTab::Make(engine::ui::Builder& b, const std::string& name, float width) {
    UpgradeTab* tab = nullptr;
    const float h = 58;
    b.Image(name).Size(width, h).Color(0x222C46FF).AddTo<UpgradeTab>(&tab).Children([&] {
        tab->starBar = StarBar::Make(b, "Stars", 18);
        b.Anchor(engine::ui::Left).Pos(70, 0);
        b.Text("Level")
            .Size(60, 50)
            .Anchor(engine::ui::Left)
            .Pos(170, 0)
            .FontSize(28)
            .Bold()
            .Align(engine::ui::Center)
            .AddTo<UILabel>(&tab->levelLb);
        b.Text("Description")
            .Size(200, 50)
            .Anchor(engine::ui::Left)
            .Pos(310, 0)
            .FontSize(22)
            .Align(engine::ui::Left)
            .AddTo<UILabel>(&tab->descriptionLb);
        b.Text("Stat")
            .Size(250, 50)
            .Anchor(engine::ui::Left)
            .Pos(535, 0)
            .FontSize(20)
            .Align(engine::ui::Left)
            .RichText(true)
            .AddTo<UILabel>(&tab->statLb);
        engine::GameObject* lock = nullptr;
        b.Image("Locked").Size(40, 40).Anchor(engine::ui::Right).Pos(-80, 0).Color(0x555B6EFF).Bind(&lock);
        tab->lockedMark = lock;
        engine::GameObject* cost = nullptr;
        b.Node("Cost").Size(130, 50).Anchor(engine::ui::Right).Pos(-215, 0).Bind(&cost).Children([&] {
            b.Image("Icon").Size(34, 34).Anchor(engine::ui::Left).Pos(17, 0).RaycastTarget(false);
            tab->elementIcon = b.node().AddComponent<UISprite>();
            tab->elementIcon->Atlas = "heroes";
            tab->elementIcon->image = b.Get<engine::ui::Image>();
            b.Text("Amount")
                .Size(90, 44)
                .Anchor(engine::ui::Right)
                .Pos(-45, 0)
                .FontSize(22)
                .Align(engine::ui::Left)
                .RaycastTarget(false)
                .AddTo<UILabel>(&tab->costLb);
        });
        tab->costGroup = cost;
        b.Button("Upgrade", &tab->upgradeButton)
            .Size(130, 50)
            .Anchor(engine::ui::Right)
            .Pos(-70, 0)
            .Color(0x3FAE5AFF)
            .AddTo<HoldButton>(&tab->upgradeHold)
            .Label("+")
            .FontSize(34);
        engine::GameObject* off = nullptr;
        // Lies at the same place and size as the upgrade button; LocalRefresh shows at most one of
        // the two.
        b.Image("UpgradeDisabled")
            .Size(130, 50)
            .Anchor(engine::ui::Right)
            .Pos(-70, 0)
            .Color(0x555B6EFF)
            .Bind(&off);
        tab->disabledButton = off;
        engine::GameObject* evolve = nullptr;
        b.Text("EvolveNeeded")
            .Size(150, 50)
            .Anchor(engine::ui::Right)
            .Pos(-215, 0)
            .FontSize(18)
            .Align(engine::ui::Center)
            .TextColor(0xF5B041FF)
            .RaycastTarget(false)
            .Label(Localization::Get(std::string_view("EvolveNeeded")))
            .Do([&](engine::GameObject& go) { HeroLook::Localize(go, "EvolveNeeded"); })
            .Bind(&evolve);
        tab->evolveNeeded = evolve;
    });
    return tab;
}

// Runs each time the row is enabled, so the listeners are cleared before they are added; otherwise
// one press would be handled twice after the row was hidden and shown again.
void UpgradeTab::OnEnable() {
    if (upgradeHold) {
        upgradeHold->onPress.RemoveAllListeners();
        upgradeHold->onRelease.RemoveAllListeners();
        upgradeHold->onPress.AddListener(this, &UpgradeTab::StartHoldButton);
        upgradeHold->onRelease.AddListener(this, &UpgradeTab::Release);
    }
    EndHoldButton();
}

// A row hidden in the middle of a hold gets no more steps, so those already taken are bought here.
void UpgradeTab::OnDisable() {
    EndHoldButton();
}

// Buys the held steps as the application goes into the background, since until then they exist
// just in the group's counters. Resuming needs no work.
void UpgradeTab::OnApplicationPause(bool paused) {
    if (paused) EndHoldButton();
}

void UpgradeTab::Init(int index, HERO hero, bool upgrade2) {
    myIndex = index;
    hero_ = hero;
    isUpgrade2 = upgrade2;
    LocalRefresh();
    // The first slot of the first set is the tutorial's target. It is handed over again on every
    // Init while that tutorial shows.
    if (index == 0 && !upgrade2 && upgradeButton && HeroTutorial::Showing(Tutorial::FirstUpgrade))
        HeroTutorial::Target(TutObj::AtkUpgradeButton, upgradeButton->gameObject());
}

// Does nothing until Init has given the row a slot and a hero.
void UpgradeTab::Refresh() {
    if (myIndex < 0 || hero_ == HERO::NONE) return;
    Init(myIndex, hero_, isUpgrade2);
}

void UpgradeTab::LocalRefresh() {
    const HeroConfig* cfg = HeroLook::Config(hero_);
    const HeroSystemConfig* table = HeroLook::Table();
    if (!cfg || !table || myIndex < 0) return;
    const std::vector<UPGRADE_TYPE>& list = isUpgrade2 ? cfg->UpgradeList2 : cfg->UpgradeList;
    // A slot beyond the configured list gets NONE instead of reading past its end.
    upgradeType = static_cast<std::size_t>(myIndex) < list.size() ? list[static_cast<std::size_t>(myIndex)]
                                                                  : UPGRADE_TYPE::NONE;
    const Hero* owned = HeroLook::Owned(hero_);
    // A hero not owned is stood in for by a fresh Hero, so lock and cap can still be looked up and
    // the row drawn.
    Hero preview(hero_);
    const Hero& hero = owned ? *owned : preview;
    // Includes the steps of a running hold, which is why Upgrade can redraw the row after each
    // step before anything is saved.
    upgradeLevel = group ? group->ShownLevel(myIndex) : 0;
    const HeroUpgradeAction::Slot slot = HeroUpgradeAction::Look(hero, isUpgrade2, myIndex);
    // The per-rarity lists count from 0: rarity value 1 reads entry 0. A value of 0 gives -1, for
    // which At returns 0.
    const int r = static_cast<int>(cfg->Rarity) - 1;
    if (levelLb) levelLb->SetText(std::to_string(upgradeLevel));
    if (descriptionLb) descriptionLb->SetText(Localization::Get(std::string(EnumName(upgradeType)) + "_des"));
    const int star =
        isUpgrade2 ? table->GetStarToUnlockUpgrade2(myIndex) : table->GetStarToUnlockUpgrade(myIndex);
    if (starBar) starBar->Setup(star, cfg->Rarity, false);
    const std::string points = std::string(EnumName(cfg->Element)) + "_POINT";
    if (elementIcon) elementIcon->SetSprite(points);
    // A locked slot shows its mark and puts the evolve text in the stat label, then returns, so
    // the cost and the bonus values are left as they were.
    if (!slot.open) {
        Show(lockedMark, true);
        if (upgradeButton) upgradeButton->gameObject()->SetActive(false);
        Show(disabledButton, false);
        Show(evolveNeeded, false);
        Show(costGroup, false);
        if (statLb) statLb->SetText(Localization::Get(std::string_view("EvolveNeeded")));
        return;
    }
    Show(lockedMark, false);
    // Below the cap an owned hero gets the live button; a fake or unowned one gets the grey plate
    // but still sees the price. At the cap the evolve text replaces the price, which sits in the
    // same spot.
    const bool below = upgradeLevel < slot.cap;
    const bool owns = owned && !owned->IsFake;
    if (upgradeButton) upgradeButton->gameObject()->SetActive(below && owns);
    Show(disabledButton, !below || !owns);
    Show(evolveNeeded, !below);
    Show(costGroup, below);
    if (below)
        if (const HeroUpgradeCost* row = table->GetUpgradeCostByIndex(myIndex + 1); row && costLb)
            costLb->SetText(HeroLook::Whole(static_cast<double>(
                HeroCosts::Upgrade(*row, static_cast<int>(cfg->Rarity), isUpgrade2, upgradeLevel, 1))));
    const HeroUpgradeStat* stat = table->GetUpgradeStatByType(upgradeType);
    if (!stat || !statLb) return;
    const int L = upgradeLevel;
    // Level 1 gives the base and each further level adds the factor, while level 0 gives nothing.
    // With base 2 and factor 0.5, level 3 shows 2 + 0.5 * 2 = 3 and the next value is 3.5.
    currentValue =
        L == 0 ? 0.0f : At(stat->BonusBase, r) + At(stat->BonusFactorByRarity, r) * static_cast<float>(L - 1);
    nextValue = At(stat->BonusBase, r) + At(stat->BonusFactorByRarity, r) * static_cast<float>(L);
    // Upgrades with a flat part show it beside the percentage. The cast cuts off its fraction, so
    // 12.9 appears as 12.
    if (stat->StatBase > 0) {
        currentValue2 =
            L == 0 ? 0.0f : stat->StatBase + At(stat->StatFactorByRarity, r) * static_cast<float>(L - 1);
        nextValue2 = stat->StatBase + At(stat->StatFactorByRarity, r) * static_cast<float>(L);
        statLb->SetText(fmt::format("<color=#ffd11c>+{}% + {}</color><color=#f85600> > +{}% + {}</color>",
                                    Gain(currentValue), static_cast<long long>(currentValue2),
                                    Gain(nextValue), static_cast<long long>(nextValue2)));
    } else {
        statLb->SetText(fmt::format("<color=#ffd11c>+{}%</color><color=#f85600> > +{}%</color>",
                                    Gain(currentValue), Gain(nextValue)));
    }
}

// Buys and saves a single level at once, without the held counters.
void UpgradeTab::UpgradeNow() {
    if (!group || myIndex < 0) return;
    group->startHoldLevel = upgradeLevel;
    group->UpgradeByCount(myIndex, 1);
}

// A press during a running hold is ignored, so it cannot reset counters that still hold unpaid
// steps.
void UpgradeTab::StartHoldButton() {
    const Hero* hero = HeroLook::Owned(hero_);
    if (!group || !hero || hero->IsFake || isHoldingLvlUpButton || myIndex < 0) return;
    isHoldingLvlUpButton = true;
    stepped_ = false;
    HeroLinks::Holding(true);
    group->startHoldLevel = group->ShownLevel(myIndex);
    // Both counters restart from zero before currentHoldIndex names this row; leftovers would
    // raise the shown level and reduce the points LocalUpgrade believes are free.
    group->totalElementCost = 0;
    group->heldLevels = 0;
    const HeroConfig* cfg = hero->GetConfig();
    RESOURCE res = RESOURCE::NONE;
    // Builds the resource name from the element, as UpgradeGroup::Refresh does for its bars;
    // LocalUpgrade checks the balance of this resource.
    if (cfg) EnumTryParse(std::string(EnumName(cfg->Element)) + "_POINT", res);
    group->holdingResType = res;
    group->currentHoldIndex = myIndex;
    holdDelay = kHoldDelay;
    nextUpdate = kFirstStep;
}

// Two countdowns run one after the other: holdDelay has to drop below zero before nextUpdate
// starts to fall.
void UpgradeTab::Update() {
    if (!isHoldingLvlUpButton) return;
    const float dt = engine::Time::deltaTime();
    holdDelay -= dt;
    if (holdDelay >= 0) return;
    // Set once the delay is over, even before the first level is stepped, so from here on a
    // release no longer counts as a tap.
    stepped_ = true;
    nextUpdate -= dt;
    if (nextUpdate > 0) return;
    // Set to the full interval and not increased by it, so a long frame gives one level and no
    // catching up.
    nextUpdate = kStep;
    Upgrade();
}

// On success just this row is redrawn; the group's total and balances follow when the steps are
// bought.
void UpgradeTab::Upgrade() {
    if (myIndex < 0 || !group) return;
    if (group->LocalUpgrade(myIndex)) {
        LocalRefresh();
        return;
    }
    EndHoldButton();
    Refresh();
}

// The button let go: a press that never reached its first step is a tap.
void UpgradeTab::Release() {
    if (!isHoldingLvlUpButton) return;
    // Read before EndHoldButton, which clears stepped_. For a tap no levels are held, so ending
    // the hold buys nothing and UpgradeNow then buys the one level.
    const bool tap = !stepped_;
    EndHoldButton();
    if (tap) UpgradeNow();
}

void UpgradeTab::EndHoldButton() {
    if (!isHoldingLvlUpButton) return;
    // Cleared before anything is bought: RefundLocal can refresh the rows and lead back here
    // through OnDisable, and the check above then stops a second pass.
    isHoldingLvlUpButton = false;
    stepped_ = false;
    // Pairs with the call in StartHoldButton; each way out of a hold comes through here, so the
    // signal is switched off again.
    HeroLinks::Holding(false);
    holdDelay = kHoldDelay;
    nextUpdate = kFirstStep;
    if (group) group->RefundLocal();
    // RefundLocal does not refresh the group when no level was held or the purchase was refused,
    // so the row is redrawn here from the saved level.
    Refresh();
}
