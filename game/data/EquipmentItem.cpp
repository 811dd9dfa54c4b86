/*
 * Rolls a piece by drawing one weighted option for each option slot of its config row, giving up
 * when a slot has none.
 */
#include "game/data/EquipmentItem.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace {

// Needs a non-empty list. With weights 2, 0 and 3 the total is 5: a roll of 1.5 takes the first
// option, 2.5 the third.
const Opt& RollOption(const std::vector<Opt>& options) {
    float total = 0.0f;
    for (const Opt& o : options) total += std::max(o.rateRandom, 0.0f);
    if (!(total > 0.0f)) return options[engine::Random::Index(options.size())];
    const float r = engine::Random::Range(0.0f, total);
    float sum = 0.0f;
    for (const Opt& o : options) {
        const float weight = std::max(o.rateRandom, 0.0f);
        sum += weight;
        // The weight test keeps a roll of exactly 0 from taking a leading option of weight 0.
        if (weight > 0.0f && r <= sum) return o;
    }
    // Rounding left the roll past the last sum: the last option with a weight.
    auto last =
        std::find_if(options.rbegin(), options.rend(), [](const Opt& o) { return o.rateRandom > 0.0f; });
    return *last;
}

}  // namespace

std::optional<EquipmentItem> EquipmentItem::CreateItem(const EquipmentConfig& row) {
    EquipmentItem item;
    item.element = row.element;
    for (const std::vector<Opt>& slot : row.Opts) {
        if (slot.empty()) return std::nullopt;
        item.opts.push_back(RollOption(slot));
    }
    return item;
}
