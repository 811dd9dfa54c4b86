/*
 * Turns running sums of weights into a drawn index, by two rules that differ when a roll equals a
 * sum.
 */
#include "game/config/ConfigLookup.h"

int FirstSumNotBelow(std::span<const float> sums, float roll) {
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] >= roll) return static_cast<int>(i);
    return -1;
}

int DrawMergeIndex(std::span<const float> sums) {
    if (sums.empty()) return -1;
    float roll = engine::Random::Range(0.0f, sums.back());
    int index = FirstSumNotBelow(sums, roll);
    if (index < 0) index = static_cast<int>(engine::Random::Index(sums.size()));
    return index;
}

// Integer rolls start at 0, so the comparison is strict: weights 2 and 3 give sums 2 and 5, rolls
// 0 and 1 pick index 0, and rolls 2 to 4 pick index 1.
int FirstSumAbove(std::span<const int> sums, int roll) {
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] > roll) return static_cast<int>(i);
    return -1;
}

int DrawMissionIndex(std::span<const int> sums) {
    if (sums.empty()) return -1;
    int roll = engine::Random::Range(0, sums.back());
    int index = FirstSumAbove(sums, roll);
    return index < 0 ? static_cast<int>(sums.size()) - 1 : index;
}
