#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "game/config/enums/HERO.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine
class IObject;
class PlayerParameter;

// What the beams share: a beam at angle a runs along (cos a, sin a) for
// Length world units; its casts, its unit lookup and its line.
class LaserBeam {
  public:
    static constexpr float Length = 15.0f;

    static engine::Vector2 Direction(float angle);
    // The unit a hit collider carries when it stands on another side than
    // side, else nullptr.
    static IObject* Opponent(const engine::RaycastHit2D& hit, int side);
    // One strike of a player unit's beam: armour negation, then a critical
    // hit (drawn only with a chance) rolled from the unit's live stats.
    static void Strike(IObject* unit, float atk, const PlayerParameter* para, HERO shooter, int shooterId);
    // A beam's strikes for one frame over its hits: piercing, every opponent
    // when tempFireRate has reached fireRate (then back to 0 when one was
    // struck); else the first opponent holds the beam and is struck when the
    // rate allows. Colliders without an opponent are passed. Returns the
    // holding hit, or nullptr.
    static const engine::RaycastHit2D* Strikes(const std::vector<engine::RaycastHit2D>& hits, int side,
                                               bool piercing, float& tempFireRate, float fireRate,
                                               const std::function<void(IObject*)>& strike);
    // Every collider along the beam from start on the mask, nearest first, into hits.
    static void CastAll(engine::Vector3 start, float angle, std::uint32_t mask,
                        std::vector<engine::RaycastHit2D>& hits);
    // The line from start length units along angle.
    static void Draw(engine::LineRenderer* line, engine::Vector3 start, float angle, float length);
    // Both ends at the origin.
    static void Collapse(engine::LineRenderer* line);
    // A two-point world-space line on a new child of parent, drawn above the units.
    static engine::LineRenderer* MakeLine(engine::GameObject& parent, const char* name, float r, float g,
                                          float b);
};
