#pragma once

#include <cstddef>

#include "game/config/enums/TYPE_FIND_PLAYER.h"

// Hash (the value) and equality of TYPE_FIND_PLAYER keys.
struct TypeFindPlayerEnumComparer {
    std::size_t operator()(TYPE_FIND_PLAYER t) const { return static_cast<std::size_t>(t); }
    bool operator()(TYPE_FIND_PLAYER a, TYPE_FIND_PLAYER b) const { return a == b; }
};
