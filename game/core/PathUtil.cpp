/*
 * Mirrors path points in order and overwrites the shared ListPointTemp on each call.
 */
#include "game/core/PathUtil.h"

std::vector<engine::Vector3> PathUtil::ListPointFlipX(const std::vector<engine::Vector3>& points,
                                                      float xPivot) {
    std::vector<engine::Vector3> flipped;
    flipped.reserve(points.size());
    // With xPivot 2, x = 5 becomes 4 - 5 = -1.
    for (const engine::Vector3& p : points) flipped.push_back({2.0f * xPivot - p.x, p.y, p.z});
    ListPointTemp = flipped;
    return flipped;
}
