#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class BoxCollider2D;

// 2D queries over the enabled box colliders on active objects, filtered by
// their object's layer against a mask. Hits come nearest first; equal
// distances keep the order the colliders were enabled in. A zero direction
// or a zero length tests only the origin: every collider under it, at
// distance 0. Main thread only.
class Physics2D {
  public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    // Every collider the ray from origin along direction (any length; it is
    // normalised) meets within distance, into out (cleared first; its room is
    // kept, so a warm vector allocates nothing). Returns the hit count.
    static std::size_t RaycastAll(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask,
                                  std::vector<RaycastHit2D>& out);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask = AllLayers);
    // The nearest hit of that ray, or none.
    static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance,
                                               std::uint32_t layerMask = AllLayers);
    // Every collider an upright box of size, centred at origin, touches while
    // it moves along direction for distance (edges touching count).
    static std::size_t BoxCastAll(Vector2 origin, Vector2 size, Vector2 direction, float distance,
                                  std::uint32_t layerMask, std::vector<RaycastHit2D>& out);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, Vector2 direction,
                                                float distance, std::uint32_t layerMask = AllLayers);
    // The same for a circle of radius.
    static std::size_t CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                     std::uint32_t layerMask, std::vector<RaycastHit2D>& out);

    // The colliders the queries see (enabled, on active objects).
    static const std::vector<BoxCollider2D*>& Colliders();

  private:
    friend class BoxCollider2D;
    static void Add(BoxCollider2D* c);
    static void Remove(BoxCollider2D* c);
};

}  // namespace engine
