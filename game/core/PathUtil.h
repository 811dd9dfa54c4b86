#pragma once

#include <vector>

#include "engine/math/Vector3.h"

// Paths of enemies that enter from the other side.
class PathUtil {
  public:
    PathUtil() = delete;
    // The points mirrored about the vertical line x = xPivot (x -> 2 xPivot - x);
    // the result is also kept in ListPointTemp.
    static std::vector<engine::Vector3> ListPointFlipX(const std::vector<engine::Vector3>& points,
                                                       float xPivot);
    static inline std::vector<engine::Vector3> ListPointTemp;
};
