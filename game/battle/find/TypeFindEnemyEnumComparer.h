#pragma once

#include <cstddef>

#include "game/config/enums/TYPE_FIND_ENEMY.h"

// Hash (the value) and equality of TYPE_FIND_ENEMY keys.
struct TypeFindEnemyEnumComparer {
    std::size_t operator()(TYPE_FIND_ENEMY t) const { return static_cast<std::size_t>(t); }
    bool operator()(TYPE_FIND_ENEMY a, TYPE_FIND_ENEMY b) const { return a == b; }
};
