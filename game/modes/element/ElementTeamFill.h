#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "game/data/FormationUnit.h"

class Hero;

// The element team the selected zone gets while no formation editor is
// there: the owned heroes the zone admits, strongest first by their element-mode
// combat points, up to the hero cap, each at its place of a three-row grid.
class ElementTeamFill {
  public:
    ElementTeamFill() = delete;
    // Place i of the grid: columns from x = -1 leftward by 1.5, rows y 1.5, 0, -1.5.
    static engine::Vector3 Place(std::size_t i);
    static std::vector<FormationUnit> Best(const std::vector<Hero>& owned, int cap);
};
