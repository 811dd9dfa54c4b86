#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/data/FormationUnit.h"

class Hero;

// The rules of the training team's layout, one place for the field, the
// editor and the badge popup: the six slots of the player's side, the 5 x 5
// grid of the opponent's, where a dragged hero may stand, and how the list
// is built, written back and swapped. Slot numbers are list indices.
class TrainingFormation {
  public:
    static constexpr std::size_t kMaxSlots = 6;
    // The dragging band of the player's side.
    static constexpr float kMinX = -5.0f, kMaxX = -1.0f, kMinY = -2.0f, kMaxY = 2.0f;

    // Slot i of the player's side (0..5); slot 0 at the front (-1, 0).
    static engine::Vector3 SlotPosition(std::size_t slot);
    // Opponent slot s of the grid: (s mod 5 + 1, 2 - s div 5).
    static engine::Vector3 OpponentPosition(int slot);
    // A dragged hero's place for the pointer: inside the band, z 0.
    static engine::Vector3 ClampDrag(engine::Vector3 pointer);

    // The first six campaign heroes, then owned heroes in list order not yet
    // in, up to six; every entry at its slot position.
    static std::vector<FormationUnit> BuildDefault(const std::vector<FormationUnit>& campaign,
                                                   const std::vector<Hero>& owned);
    // The editor's working copy back into the saved list: entry i takes the
    // code of edited[i] and keeps slot i's position (a new slot takes its
    // slot position); saved entries past the copy are dropped.
    static void WriteBack(std::vector<FormationUnit>& saved, const std::vector<FormationUnit>& edited);
    // Exchanges the heroes of slots a and b; positions stay with the slots.
    // False (nothing changed) when either slot is empty.
    static bool Swap(std::vector<FormationUnit>& formation, std::size_t a, std::size_t b);
    // The entry of that hero, or null.
    static FormationUnit* Find(std::vector<FormationUnit>& formation, HERO code);
};
