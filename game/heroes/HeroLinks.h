#pragma once

#include <functional>
#include <optional>

#include "engine/platform/DateTime.h"
#include "game/config/enums/HERO.h"
#include "game/heroes/HeroStatLayers.h"

class ShopPack;

// What the hero screens call in the layers above them (the stat model in
// battle/, the game manager in launch/, the sale popup in shop/), reached
// through one place; launch sets each link, and an unset link falls back as
// named here.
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
    // The attack-pattern preview scene with the hero at the star. Unset: a logged warning.
    static inline std::function<void(HERO hero, int star)> OpenAttackPreview;

    // The answers with their fallbacks.
    static std::optional<HeroStatLayers> StatsOf(HERO hero);
    // The combat point of the hero's total (UserDataLinks::HeroCombatPoint); 0 unset.
    static double CombatPoint(HERO hero);
    static void Holding(bool on);
    static bool Holding();
    static void AttackPreview(HERO hero, int star);

    // Unsets every link (tests).
    static void Reset();
};
