#pragma once

#include <vector>

#include "game/core/DamageInTraining.h"

// The shares the result popups show of a side's fight tallies. Each fills
// the share fields of the records and orders them, highest first (equal
// records keep their order); the tallies themselves are never changed.
class TrainingTally {
  public:
    // Survivors (time still 0) fought until now: time = elapsed.
    static void StampSurvivors(std::vector<DamageInTraining>& side, float elapsed);
    // The result popup's damage shares over 1 + the side's total (so a fight
    // without damage gives 0 and the shares stay below 100); returns that
    // total without the 1.
    static double ResultShares(std::vector<DamageInTraining>& side);
    // Damage share of the side's total (0 when the side dealt none).
    static void DamageShares(std::vector<DamageInTraining>& side);
    // dps = damage / time fought (0 for a time of 0), and its share.
    static void DpsShares(std::vector<DamageInTraining>& side);
    // Damage-taken share of the side's total.
    static void HpShares(std::vector<DamageInTraining>& side);

    static void SortByDamage(std::vector<DamageInTraining>& side);
    static void SortByDps(std::vector<DamageInTraining>& side);
    static void SortByHp(std::vector<DamageInTraining>& side);
};
