/*
 * Holds the layout rules as stateless functions over lists of FormationUnit, where an entry's
 * index is its slot. BuildDefault fills a new list and stamps positions from the slot table;
 * WriteBack and Swap then move only hero codes, so positions stay tied to slots.
 */
#include "game/modes/training/TrainingFormation.h"

#include <algorithm>
#include <array>

#include "game/data/Hero.h"

namespace {
// Ordered front to back in ranks of one, two and three; the index is the slot number.
constexpr std::array<engine::Vector3, TrainingFormation::kMaxSlots> kSlots{{
    {-1.0f, 0.0f, 0.0f},
    {-3.0f, 1.0f, 0.0f},
    {-3.0f, -1.0f, 0.0f},
    {-5.0f, 2.0f, 0.0f},
    {-5.0f, 0.0f, 0.0f},
    {-5.0f, -2.0f, 0.0f},
}};
constexpr int kGridColumns = 5;
}  // namespace

engine::Vector3 TrainingFormation::SlotPosition(std::size_t slot) {
    // A slot past the table gets the last position rather than reading out of bounds.
    return slot < kSlots.size() ? kSlots[slot] : kSlots.back();
}

engine::Vector3 TrainingFormation::OpponentPosition(int slot) {
    // Slots run along x first, then down a row: slot 7 gives x = 7 % 5 + 1 = 3 and y = 2 - 7 / 5 =
    // 1.
    return {static_cast<float>(slot % kGridColumns + 1), static_cast<float>(2 - slot / kGridColumns), 0.0f};
}

engine::Vector3 TrainingFormation::ClampDrag(engine::Vector3 p) {
    return {std::clamp(p.x, kMinX, kMaxX), std::clamp(p.y, kMinY, kMaxY), 0.0f};
}

FormationUnit* TrainingFormation::Find(std::vector<FormationUnit>& formation, HERO code) {
    auto it = std::find_if(formation.begin(), formation.end(),
                           [code](const FormationUnit& u) { return u.CodeName == code; });
    return it == formation.end() ? nullptr : &*it;
}

std::vector<FormationUnit> TrainingFormation::BuildDefault(const std::vector<FormationUnit>& campaign,
                                                           const std::vector<Hero>& owned) {
    std::vector<FormationUnit> out;
    // The field has six slots: a campaign of more keeps its first six.
    for (const FormationUnit& unit : campaign) {
        if (out.size() == kMaxSlots) break;
        // Empty entries and repeated heroes are skipped without using up a slot, so later heroes
        // move forward.
        if (unit.CodeName != HERO::NONE && !Find(out, unit.CodeName)) out.push_back(unit);
    }
    for (const Hero& hero : owned) {
        if (out.size() == kMaxSlots) break;
        if (!Find(out, hero.CodeName)) out.emplace_back(hero.CodeName);
    }
    // Stamped last, replacing any position copied from the campaign, because only now is each
    // final index known.
    for (std::size_t i = 0; i < out.size(); ++i) out[i].Position = SlotPosition(i);
    return out;
}

void TrainingFormation::WriteBack(std::vector<FormationUnit>& saved,
                                  const std::vector<FormationUnit>& edited) {
    const std::size_t n = std::min(edited.size(), kMaxSlots);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < saved.size()) {
            // Only the code is copied, so the saved position of this slot survives.
            saved[i].CodeName = edited[i].CodeName;
        } else {
            FormationUnit unit(edited[i].CodeName);
            unit.Position = SlotPosition(i);
            saved.push_back(unit);
        }
    }
    // Drops slots the edit emptied; an empty edit clears the saved list.
    if (saved.size() > n) saved.resize(n);
}

bool TrainingFormation::Swap(std::vector<FormationUnit>& formation, std::size_t a, std::size_t b) {
    if (a >= formation.size() || b >= formation.size()) return false;
    std::swap(formation[a].CodeName, formation[b].CodeName);
    return true;
}
