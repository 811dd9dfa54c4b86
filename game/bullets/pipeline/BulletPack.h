#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "game/bullets/pipeline/BulletHeading.h"
#include "game/bullets/pipeline/BulletMotion.h"
#include "game/bullets/pipeline/BulletPose.h"
#include "game/bullets/pipeline/IUpdateBullet.h"
#include "game/bullets/pipeline/OverlapBox.h"

class SalvixBullet;

// What the passes of one step read and write of every listed bullet, in
// packed columns indexed by the bullet's slot in the manager's list: its
// transform, local pose and world position, its hit box at that position,
// its margins past the bounds, its kind and side, and its motion state.
//
// The movement pass opens a step and fills every row from the bullet (one
// visit of each bullet and its transform); the passes after it read the rows.
// A row counts for its step only, and only for the bullet it was filled
// from: a bullet listed later in the step (a slot the step has not seen) is
// read by the first pass that meets it. A bullet's per-step hook and its hits
// may move it or change its box: its row is read again after them (by the
// next pass, in its job). The step
// ends with the manager's run of the passes.
//
// Bullets hang under one parent (the pool); when that parent and all above
// it stand at the origin unturned and unscaled, world values are the local
// ones and the parent chain is not walked per bullet.
class BulletPack {
  public:
    // Starts a new step over the list (every row out of date).
    void BeginStep(const BulletList& bullets);
    // Starts a step unless one is open; makes room for every slot of the list.
    void Open(const BulletList& bullets);
    // Every row out of date until the next step opens.
    void EndStep();

    // Row i was filled in this step from this bullet.
    bool Current(std::size_t i, const SalvixBullet* b) const {
        return m_open && m_stamp[i] == m_step && m_owner[i] == b;
    }
    // Row i must be read again from its bullet by the next pass that meets it.
    void Invalidate(std::size_t i) { m_stamp[i] = 0; }
    // The bullet of slot i left the list (the manager tells): the row keeps
    // nothing of it.
    void Forget(std::size_t i);
    // The bullet of slot from moved to slot to (the manager closing up its
    // list): the row's bullet and transform go with it, to be read again.
    void MoveRow(std::size_t from, std::size_t to);
    // Fills row i from the bullet (touches only row i: safe in a job). The
    // transform of the row's own bullet is kept from its last reading: a
    // bullet that leaves the list leaves its row first.
    void Refresh(std::size_t i, SalvixBullet& b);
    // Asks the cache for the transform row i read last, when it still holds
    // this bullet (a step reads the objects, which are not contiguous).
    void Prefetch(std::size_t i, const SalvixBullet* b) const {
        if (i < m_owner.size() && m_owner[i] == b && m_transform[i]) {
            __builtin_prefetch(m_transform[i]);
            __builtin_prefetch(reinterpret_cast<const char*>(m_transform[i]) + 64);
        }
    }
    // The movement job's result for row i: pose written to the transform
    // once, the world position and box from the new pose.
    void StorePose(std::size_t i, const BulletPose& pose);

    // The bullet's direction of flight (its up axis in the world). Inline:
    // called per bullet per step, and its result stays in registers.
    engine::Vector3 Up(std::size_t i) const {
        const engine::Transform* t = m_transform[i];
        const engine::Quaternion& q = m_pose[i].rotation;
        if (t->parent() == m_parent && m_flatParent && std::isfinite(q.x) && std::isfinite(q.y) &&
            std::isfinite(q.z) && std::isfinite(q.w))
            return q * engine::Vector3::up();
        return t->up();
    }

    const BulletPose& pose(std::size_t i) const { return m_pose[i]; }
    const engine::Vector3& position(std::size_t i) const { return m_position[i]; }
    const OverlapBox& box(std::size_t i) const { return m_box[i]; }
    const engine::Vector2& margin(std::size_t i) const { return m_margin[i]; }
    std::uint8_t kind(std::size_t i) const { return m_kind[i]; }
    std::int32_t side(std::size_t i) const { return m_side[i]; }
    bool homing(std::size_t i) const { return m_homing[i] != 0; }
    bool hook(std::size_t i) const { return m_hook[i] != 0; }
    BulletMotion& motion(std::size_t i) { return m_motion[i]; }
    // Kept across steps: a pair of rotation and angle holds for any bullet.
    BulletHeading& heading(std::size_t i) { return m_heading[i]; }
    std::size_t size() const { return m_owner.size(); }

  private:
    void Grow(std::size_t n);
    engine::Vector3 World(const engine::Transform& t, const engine::Vector3& local) const;
    void PlaceBox(std::size_t i);

    bool m_open = false;
    std::uint32_t m_step = 0;
    const engine::Transform* m_parent = nullptr;
    bool m_flatParent = false;  // m_parent's chain leaves world values equal to local ones

    std::vector<SalvixBullet*> m_owner;
    std::vector<std::uint32_t> m_stamp;
    std::vector<engine::Transform*> m_transform;
    std::vector<BulletPose> m_pose;
    std::vector<engine::Vector3> m_position;
    std::vector<engine::Vector2> m_half;    // hit box half size, scaled
    std::vector<engine::Vector2> m_offset;  // hit box centre past the position
    std::vector<OverlapBox> m_box;
    std::vector<engine::Vector2> m_margin;
    std::vector<std::uint8_t> m_kind;  // TYPE_BULLET
    std::vector<std::int32_t> m_side;
    std::vector<std::uint8_t> m_homing;
    std::vector<std::uint8_t> m_hook;
    std::vector<BulletMotion> m_motion;
    std::vector<BulletHeading> m_heading;
};
