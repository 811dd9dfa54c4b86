/*
 * Works on the tally records of one side in place, turning totals into percentages and ordering
 * them. StampSurvivors has to run before DpsShares, which divides by the time fought. ResultShares
 * sorts as its last step, while the other share functions keep the order and leave sorting to the
 * separate SortBy calls.
 */
#include "game/modes/training/TrainingTally.h"

#include <algorithm>

namespace {

template <typename Member>
void SortDesc(std::vector<DamageInTraining>& side, Member m) {
    // The strict comparison with a stable sort is what keeps equal records in their order.
    std::stable_sort(side.begin(), side.end(),
                     [m](const DamageInTraining& a, const DamageInTraining& b) { return a.*m > b.*m; });
}

// share = value / sum x 100 for every record, 0 when the sum is not positive.
template <typename Value, typename Share>
void Shares(std::vector<DamageInTraining>& side, Value v, Share s) {
    // Damage of 30 and 10 sums to 40 and gives shares of 75 and 25.
    double sum = 0.0;
    for (const DamageInTraining& r : side) sum += r.*v;
    for (DamageInTraining& r : side) r.*s = sum > 0.0 ? static_cast<float>(r.*v / sum * 100.0) : 0.0f;
}

}  // namespace

void TrainingTally::StampSurvivors(std::vector<DamageInTraining>& side, float elapsed) {
    for (DamageInTraining& r : side)
        if (r.time <= 0.0f) r.time = elapsed;
}

double TrainingTally::ResultShares(std::vector<DamageInTraining>& side) {
    // With damage of 60 and 39 the divisor is 100, the shares are 60 and 39, and 99 is returned.
    double total = 1.0;
    for (const DamageInTraining& r : side) total += r.totalDamage;
    for (DamageInTraining& r : side) r.totalDamagePercent = static_cast<float>(r.totalDamage / total * 100.0);
    SortByDamage(side);
    return total - 1.0;
}

void TrainingTally::DamageShares(std::vector<DamageInTraining>& side) {
    Shares(side, &DamageInTraining::totalDamage, &DamageInTraining::totalDamagePercent);
}

void TrainingTally::DpsShares(std::vector<DamageInTraining>& side) {
    for (DamageInTraining& r : side) r.dps = r.time > 0.0f ? r.totalDamage / r.time : 0.0;
    Shares(side, &DamageInTraining::dps, &DamageInTraining::dpsPercent);
}

void TrainingTally::HpShares(std::vector<DamageInTraining>& side) {
    Shares(side, &DamageInTraining::totalHP, &DamageInTraining::hpPercent);
}

void TrainingTally::SortByDamage(std::vector<DamageInTraining>& side) {
    SortDesc(side, &DamageInTraining::totalDamage);
}
void TrainingTally::SortByDps(std::vector<DamageInTraining>& side) {
    SortDesc(side, &DamageInTraining::dps);
}
void TrainingTally::SortByHp(std::vector<DamageInTraining>& side) {
    SortDesc(side, &DamageInTraining::totalHP);
}
