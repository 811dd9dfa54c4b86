/*
 * Forwards hero screen calls to the links set by launch, testing each link before the call because
 * calling an empty std::function throws.
 */
#include "game/heroes/HeroLinks.h"

#include "engine/platform/Log.h"
#include "game/data/UserDataLinks.h"

namespace {
// Written on every Holding(bool) call, even with SetHolding linked.
bool heldHere = false;
}  // namespace

std::optional<HeroStatLayers> HeroLinks::StatsOf(HERO hero) {
    return Stats ? Stats(hero) : std::nullopt;
}

double HeroLinks::CombatPoint(HERO hero) {
    return UserDataLinks::HeroCombatPoint ? UserDataLinks::HeroCombatPoint(hero) : 0.0;
}

void HeroLinks::Holding(bool on) {
    heldHere = on;
    if (SetHolding) SetHolding(on);
}

// Either source is enough, so both must be cleared before this turns false.
bool HeroLinks::Holding() {
    return heldHere || (IsHolding && IsHolding());
}

void HeroLinks::AttackPreview(HERO hero, int star) {
    if (OpenAttackPreview)
        OpenAttackPreview(hero, star);
    else
        engine::LogWarning("[Hero] no attack-pattern preview in this build");
}

void HeroLinks::Reset() {
    Stats = nullptr;
    SetHolding = nullptr;
    IsHolding = nullptr;
    ShowSaleHero = nullptr;
    OpenAttackPreview = nullptr;
    heldHere = false;
}
