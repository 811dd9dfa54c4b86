#pragma once

#include <functional>
#include <optional>

#include "engine/platform/DateTime.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/HeroStatLayers.h"

class ShopPack;
class UIPanel;
class HeroDetailTab;

// What the hero screens call in the layers above them (the stat model in
// battle/, the game manager in launch/, the sale popup in shop/) and in the
// hero screens of later work, reached through one place; launch sets each
// link, and an unset link falls back as named here.
struct HeroLinks {
    HeroLinks() = delete;

    // The stat model of a code (HeroParameterManager::GetHeroParameterByID),
    // copied. Unset or unknown: none.
    static inline std::function<std::optional<HeroStatLayers>(HERO)> Stats;
    // GameManager.IsHoldingUpgradeOrLevelUp: set while a level-up or upgrade
    // button is held, read by the screens that must not close meanwhile.
    // Unset: the hold is kept here.
    static inline std::function<void(bool)> SetHolding;
    static inline std::function<bool()> IsHolding;
    // PopupSaleHero::Show with the pack and its end. Unset: a logged warning.
    static inline std::function<void(const ShopPack& pack, const engine::DateTime& end)> ShowSaleHero;

    // The hosts the detail screen leaves to later screens. Unset: nothing
    // (the upgrade container stays empty, channel slots hidden, no reset
    // or dismiss screen opens; a logged notice for the buttons).
    // UpgradeGroup::Init on the detail screen's upgrade container (set 1 or 2).
    static inline std::function<void(UIPanel& detail, HERO hero, bool secondSet)> InitUpgradeGroup;
    // ChannelHeroItem::Init for each channel slot of a level-up tab.
    static inline std::function<void(HeroDetailTab& tab, HERO hero)> InitChannelItems;
    // PopupReset::Show, ScreenDismiss::Show.
    static inline std::function<void(HERO hero)> ShowReset;
    static inline std::function<void(HERO hero)> ShowDismiss;
    // ScreenHeroCollection::ShowStats for a novice card. Unset: nothing.
    static inline std::function<void(HERO novice)> ShowNoviceStats;

    // The answers with their fallbacks.
    static std::optional<HeroStatLayers> StatsOf(HERO hero);
    // The combat point of the hero's total (UserDataLinks::HeroCombatPoint); 0 unset.
    static double CombatPoint(HERO hero);
    static void Holding(bool on);
    static bool Holding();

    // Unsets every link (tests).
    static void Reset();
};
