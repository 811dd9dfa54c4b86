#pragma once

#include <optional>

#include "engine/platform/DateTime.h"

class OtherData;
class UserProfile;

// What one rush skipped and paid: from stage `start` to `stage`, `base`
// stages always skipped plus `bonus` drawn ones, and the gold for them.
struct RushSkip {
    int start = 0;
    int stage = 0;
    int base = 0;
    int bonus = 0;
    int gold = 0;
};

// The rush as one player action: a charge spent, the zone advanced and the
// skipped stages paid reach the store in one commit, so a kill or a failed
// write never leaves a spent charge without its stages, or gold for stages
// not recorded.
class RushAction {
  public:
    // The skip from `current` by `base` plus `bonus` stages, stopping at
    // `max`: the cut falls on the bonus first, then on the base.
    static RushSkip Calculate(int current, int max, int base, int bonus);
    // 207 per stage plus 2 x floor(h / 20), h the stages' average times
    // their count ((current + next) x count / 2, toward zero); 32-bit.
    static int GetGold(int current, int next, int count);

    // Spends one charge of the current zone's rush and pays the skip, the
    // bonus drawn in 0..additionalLevelPerRush from the seeded source.
    // Nothing changes (nullopt) without a charge or a zone, or at the
    // zone's best stage. The RUSH quest action counts in the same commit.
    static std::optional<RushSkip> Spend(UserProfile& user, int maxRush, int levelPerRush,
                                         int additionalLevelPerRush);
    // Charges that came back since the cooldown last started, up to
    // maxRush, restarting it now; true when that filled every charge. The
    // record is saved (with upload) only when a charge came back.
    static bool Refill(OtherData& other, int maxRush, int cooldownSeconds, engine::DateTime now);
};
