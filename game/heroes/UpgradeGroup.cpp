/*
 * Runs one upgrade set of a hero: it draws the rows and balances, and decides whether levels may
 * be bought. A tap reaches UpgradeByCount, which pays and saves through HeroUpgradeAction. During
 * a hold, UpgradeTab calls LocalUpgrade for each step, which just raises heldLevels and
 * totalElementCost; RefundLocal then buys those levels together through UpgradeByCount.
 * UpgradeTab::StartHoldButton has to set currentHoldIndex and holdingResType and zero both
 * counters before the first step. ShownLevel joins saved and held levels, so rows, cap checks and
 * prices agree during a hold.
 */
#include "game/heroes/UpgradeGroup.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Image.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/config/enums/EnumTraits.h"
#include "game/core/EventGlobalManager.h"
#include "game/data/Hero.h"
#include "game/data/HeroCosts.h"
#include "game/data/HeroUpgradeAction.h"
#include "game/data/UserProfile.h"
#include "game/heroes/HeroLook.h"
#include "game/heroes/HeroTutorial.h"
#include "game/heroes/UpgradeTab.h"
#include "game/ui/AudioAssistant.h"
#include "game/ui/Localization.h"
#include "game/ui/PopupWarning.h"
#include "game/ui/UILabel.h"
#include "game/ui/UISprite.h"

namespace {

void Warn(std::string_view key) {
    PopupWarning::Show(Localization::Get(key), 2.0f);
}

void WarnNotEnough() {
    AudioAssistant::Shot(TYPE_SOUND::NOT_ENOUGH_CURENCY);
    PopupWarning::Show(Localization::Get(KEY_LOCALIZATION::INSUFFICIENT_RESOURCES_WARNING), 2.0f);
}

}  // namespace

UpgradeGroup* UpgradeGroup::Make(engine::ui::Builder& b, const std::string& name, float width, float height) {
    UpgradeGroup* group = nullptr;
    b.Node(name).Size(width, height).AddTo<UpgradeGroup>(&group).Children([&] {
        b.Text("Title")
            .Size(width - 40, 60)
            .Anchor(engine::ui::Top)
            .Pos(0, -30)
            .FontSize(36)
            .Bold()
            .Align(engine::ui::Center)
            .AddTo<UILabel>(&group->titleLb);
        b.Text("Total")
            .Size(300, 44)
            .Anchor(engine::ui::TopLeft)
            .Pos(170, -90)
            .FontSize(28)
            .Align(engine::ui::Left)
            .TextColor(0xFFD966FF)
            .AddTo<UILabel>(&group->totalLb);
        b.Node("Bars")
            .Size(width - 340, 44)
            .Anchor(engine::ui::TopRight)
            .Pos(-(width - 340) / 2 - 20, -90)
            .Row(8)
            .Children([&] {
                for (RESOURCE r : {RESOURCE::THUNDER_POINT, RESOURCE::WOOD_POINT, RESOURCE::FIRE_POINT,
                                   RESOURCE::WATER_POINT}) {
                    Bar bar;
                    bar.resource = r;
                    b.Node(std::string(EnumName(r))).Size(110, 44).Children([&] {
                        b.Image("Icon").Size(36, 36).Anchor(engine::ui::Left).Pos(18, 0).RaycastTarget(false);
                        bar.icon = b.Get<engine::ui::Image>();
                        auto* icon = b.node().AddComponent<UISprite>();
                        icon->Atlas = "heroes";
                        icon->image = b.Get<engine::ui::Image>();
                        icon->SetSprite(std::string(EnumName(r)));
                        b.Text("Amount")
                            .Size(70, 40)
                            .Anchor(engine::ui::Right)
                            .Pos(-35, 0)
                            .FontSize(20)
                            .Align(engine::ui::Left)
                            .RaycastTarget(false)
                            .AddTo<UILabel>(&bar.amount);
                    });
                    // The bar is a local that gets copied, so it is pushed after Children has
                    // filled in its icon and amount; pushed earlier, the copy would hold empty
                    // refs.
                    group->bars.push_back(bar);
                }
            });
        b.Node("Rows").Size(width - 40, height - 260).Pos(0, -30).Column(6).Children([&] {
            for (int i = 0; i < kSlots; ++i) {
                UpgradeTab* tab = UpgradeTab::Make(b, "Slot" + std::to_string(i), width - 40);
                // The row needs this link to read its shown level and to buy; without it a press
                // does nothing.
                tab->group = group;
                group->listTab.emplace_back(tab);
            }
        });
    });
    return group;
}

void UpgradeGroup::Init(HERO hero, bool isUpgrade2) {
    // Running holds end before Data and IsUpgrade2 change, because ending one buys its steps for
    // whatever hero and set these fields name. Done afterwards, the levels would go to the new
    // hero or the other set.
    if (hero != Data || isUpgrade2 != IsUpgrade2)
        for (auto& tab : listTab)
            if (tab) tab->EndHoldButton();
    Data = hero;
    IsUpgrade2 = isUpgrade2;
    Refresh();
}

void UpgradeGroup::Refresh() {
    const Hero* hero = HeroLook::Owned(Data);
    const HeroConfig* cfg = HeroLook::Config(Data);
    if (!cfg) return;
    if (titleLb)
        titleLb->SetText(Localization::Get(std::string_view(IsUpgrade2 ? "Upgrade2Lb" : "UpgradeLb")));
    const std::size_t n = (IsUpgrade2 ? cfg->UpgradeList2 : cfg->UpgradeList).size();
    for (std::size_t i = 0; i < listTab.size(); ++i) {
        if (!listTab[i]) continue;
        // Rows past the configured slots are hidden. A hero with 6 entries in the list uses rows 0
        // to 5, and rows 6 to 9 are switched off.
        listTab[i]->gameObject()->SetActive(i < n);
        if (i < n) listTab[i]->Init(static_cast<int>(i), Data, IsUpgrade2);
    }
    // Sums the saved levels, so steps of a running hold are not in the total until they are
    // bought. A hero who is not owned shows 0.
    int total = 0;
    if (hero)
        for (int l : IsUpgrade2 ? hero->Upgrade2Level : hero->UpgradeLevel) total += l;
    if (totalLb) totalLb->SetText(HeroLook::Whole(total));
    // The resource is matched by name: an element named FIRE gives "FIRE_POINT", and that bar is
    // drawn at full opacity while the others drop to a quarter.
    const std::string own = std::string(EnumName(cfg->Element)) + "_POINT";
    const UserProfile* profile = HeroLook::Profile();
    for (Bar& bar : bars) {
        const bool mine = EnumName(bar.resource) == own;
        if (bar.icon) bar.icon->SetColor(engine::Color(1, 1, 1, mine ? 1.0f : 0.25f));
        if (bar.amount) {
            bar.amount->SetText(
                HeroLook::Whole(static_cast<double>(profile ? profile->GetResouces(bar.resource) : 0)));
            bar.amount->SetColor(engine::Color(1, 1, 1, mine ? 1.0f : 0.25f));
        }
    }
}

// An unowned hero or an index outside the saved list counts as saved level 0. With saved level 10
// and 3 held steps, the held row shows 13 and other rows their saved level.
int UpgradeGroup::ShownLevel(int index) const {
    const Hero* hero = HeroLook::Owned(Data);
    int level = 0;
    if (hero) {
        const std::vector<int>& levels = IsUpgrade2 ? hero->Upgrade2Level : hero->UpgradeLevel;
        if (index >= 0 && static_cast<std::size_t>(index) < levels.size())
            level = levels[static_cast<std::size_t>(index)];
    }
    return level + (index == currentHoldIndex ? heldLevels : 0);
}

// Returns true once the outcome is Done or NotStored; both play the sound and refresh the rows. A
// missing profile or hero returns false without a warning.
bool UpgradeGroup::UpgradeByCount(int index, int count) {
    UserProfile* profile = HeroLook::Profile();
    const Hero* hero = HeroLook::Owned(Data);
    if (!profile || !hero) return false;
    // The element is read before the upgrade: its notices may re-sort the
    // heroes, which moves the record `hero` points at.
    elementType = HeroCosts::ElementPoint(*hero);
    const HeroUpgradeAction::Outcome out = HeroUpgradeAction::Apply(*profile, Data, IsUpgrade2, index, count);
    // Set before the result is examined, so after a refusal it also holds whatever the outcome
    // reports as paid.
    elementCost = out.paid;
    switch (out.result) {
        case HeroUpgradeAction::Result::Locked:
            Warn("UpgradeLocked");
            return false;
        case HeroUpgradeAction::Result::AtCap:
            Warn("EvolveNeeded");
            return false;
        case HeroUpgradeAction::Result::NotEnough:
            WarnNotEnough();
            return false;
        case HeroUpgradeAction::Result::Done:
        case HeroUpgradeAction::Result::NotStored:
            break;
        default:
            return false;
    }
    AudioAssistant::Shot(TYPE_SOUND::UPGRADE_HERO);
    // Looked up afresh, since the upgrade may have moved the record and left the earlier pointer
    // stale. The tutorial step depends on the new saved level of slot 0 in the first set.
    const Hero* now = HeroLook::Owned(Data);
    if (now && index == 0 && !IsUpgrade2 && !now->UpgradeLevel.empty() && now->UpgradeLevel[0] >= 50)
        HeroTutorial::Advance(Tutorial::FirstUpgrade, {6});
    Refresh();
    return true;
}

// Checks run in the order lock, cap, points, and the first that fails gives the warning. On false
// the counters are unchanged, and UpgradeTab::Upgrade ends the hold, which buys the steps taken so
// far.
bool UpgradeGroup::LocalUpgrade(int index) {
    const Hero* hero = HeroLook::Owned(Data);
    const HeroSystemConfig* table = HeroLook::Table();
    const UserProfile* profile = HeroLook::Profile();
    if (!hero || !table || !profile) return false;
    HeroUpgradeAction::Slot slot = HeroUpgradeAction::Look(*hero, IsUpgrade2, index);
    // Look reads the saved hero, which knows nothing of the held steps. Without this replacement a
    // hold could run past the cap and each step would be priced at the starting level.
    slot.level = ShownLevel(index);
    if (!slot.open) {
        Warn("UpgradeLocked");
        return false;
    }
    if (slot.level >= slot.cap) {
        Warn("EvolveNeeded");
        return false;
    }
    // Cost rows are asked for from 1, slots count from 0: slot 0 uses index 1.
    const HeroUpgradeCost* row = table->GetUpgradeCostByIndex(index + 1);
    const HeroConfig* cfg = hero->GetConfig();
    if (!row || !cfg) return false;
    elementCost = HeroCosts::Upgrade(*row, static_cast<int>(cfg->Rarity), IsUpgrade2, slot.level, 1);
    // The profile still holds the points of earlier steps, so they are subtracted here. With 100
    // points, 80 already stepped and a next price of 30, 20 remain and the step is refused.
    if (profile->GetResouces(holdingResType) - totalElementCost < elementCost) {
        WarnNotEnough();
        return false;
    }
    totalElementCost += elementCost;
    ++heldLevels;
    AudioAssistant::Shot(TYPE_SOUND::UPGRADE_HERO);
    // slot.level is the level before this step, so the condition first holds on the step from 49
    // to 50.
    if (index == 0 && !IsUpgrade2 && slot.level + 1 >= 50) HeroTutorial::Advance(Tutorial::FirstUpgrade, {5});
    return true;
}

// Does nothing but reset the state when no level was stepped, as after a tap.
void UpgradeGroup::RefundLocal() {
    const int levels = heldLevels;
    const int index = currentHoldIndex;
    // The hold state is copied and cleared before buying. UpgradeByCount refreshes the rows, and
    // with heldLevels still set ShownLevel would add the steps a second time on top of the saved
    // levels.
    heldLevels = 0;
    totalElementCost = 0;
    currentHoldIndex = -1;
    if (levels <= 0) return;
    UpgradeByCount(index, levels);
}
