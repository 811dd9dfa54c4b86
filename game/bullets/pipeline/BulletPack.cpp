/*
 * Copies what the passes need from each bullet into parallel columns, so that later passes of a
 * step can read rows instead of objects. BeginStep raises the step number, and a row is current
 * only while its stamp equals it. Refresh sets the stamp; Forget and MoveRow clear it. A slot
 * needs room from Grow before Refresh, and StorePose needs the transform that Refresh stored.
 */
#include "game/bullets/pipeline/BulletPack.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "game/bullets/pipeline/SalvixBullet.h"

namespace {
bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The chain leaves a child's world values equal to its local ones.
bool Flat(const engine::Transform* t) {
    for (; t; t = t->parent()) {
        const engine::Vector3 p = t->localPosition(), s = t->localScale();
        const engine::Quaternion q = t->localRotation();
        // The comparison is exact, so a parent turned by (0, 0, 0, -1), which is also no rotation,
        // only costs the slower path.
        if (p.x != 0.0f || p.y != 0.0f || p.z != 0.0f || s.x != 1.0f || s.y != 1.0f || s.z != 1.0f ||
            q.x != 0.0f || q.y != 0.0f || q.z != 0.0f || q.w != 1.0f)
            return false;
    }
    // A bullet without a parent arrives here at once and counts as flat.
    return true;
}
}  // namespace

void BulletPack::Grow(std::size_t n) {
    if (m_owner.size() >= n) return;
    m_owner.resize(n, nullptr);
    m_stamp.resize(n, 0);
    m_transform.resize(n, nullptr);
    m_pose.resize(n);
    m_position.resize(n);
    m_half.resize(n);
    m_offset.resize(n);
    m_box.resize(n);
    m_margin.resize(n);
    m_kind.resize(n, 0);
    m_side.resize(n, 0);
    m_homing.resize(n, 0);
    m_hook.resize(n, 0);
    m_motion.resize(n);
    m_heading.resize(n);
}

void BulletPack::BeginStep(const BulletList& bullets) {
    // Stamp 0 means out of date, so the step number must not be 0. When the counter wraps, old
    // stamps are cleared, or a row from an early step could match again.
    if (++m_step == 0) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0u);
        m_step = 1;
    }
    m_open = true;
    Grow(bullets.size());
    m_parent = nullptr;
    m_flatParent = true;
    // The first bullet's parent stands for the whole list; World compares each bullet's own parent
    // with it, so one hanging elsewhere still gets the right position.
    for (const SalvixBullet* b : bullets) {
        if (!b) continue;
        m_parent = b->transform()->parent();
        m_flatParent = Flat(m_parent);
        break;
    }
}

void BulletPack::Open(const BulletList& bullets) {
    if (!m_open)
        BeginStep(bullets);
    else
        Grow(bullets.size());
}

void BulletPack::EndStep() {
    m_open = false;
}

engine::Vector3 BulletPack::World(const engine::Transform& t, const engine::Vector3& local) const {
    if (t.parent() == m_parent && m_flatParent && Finite(local)) return local;
    return t.position();
}

void BulletPack::PlaceBox(std::size_t i) {
    const engine::Vector3& p = m_position[i];
    m_box[i] = {p.x + m_offset[i].x, p.y + m_offset[i].y, m_half[i].x, m_half[i].y};
}

void BulletPack::Forget(std::size_t i) {
    if (i >= m_owner.size()) return;
    m_owner[i] = nullptr;
    m_transform[i] = nullptr;
    m_stamp[i] = 0;
}

void BulletPack::MoveRow(std::size_t from, std::size_t to) {
    if (from >= m_owner.size() || to >= m_owner.size() || from == to) return;
    m_owner[to] = m_owner[from];
    m_transform[to] = m_transform[from];
    m_stamp[to] = 0;
    Forget(from);
}

void BulletPack::Refresh(std::size_t i, SalvixBullet& b) {
    // Reusing the stored transform relies on Forget having run when a bullet left: a new bullet at
    // the same address would otherwise pass the owner test with the old transform.
    engine::Transform* t = m_owner[i] == &b && m_transform[i] ? m_transform[i] : b.transform();
    m_owner[i] = &b;
    m_stamp[i] = m_step;
    m_transform[i] = t;
    m_pose[i] = {t->localPosition(), t->localRotation()};
    m_position[i] = World(*t, m_pose[i].position);
    const float scale = t->localScale().x;
    m_half[i] = {b.boundObject.size.x * scale * 0.5f, b.boundObject.size.y * scale * 0.5f};
    m_offset[i] = b.boundObject.offset;
    PlaceBox(i);
    m_margin[i] = {b.GetHozAutoDisable(), b.GetVerAutodisable()};
    m_kind[i] = static_cast<std::uint8_t>(b.typeBullet);
    m_side[i] = b.IdGroup();
    m_homing[i] = b.IsHoming() ? 1 : 0;
    m_hook[i] = b.HasStepHook() ? 1 : 0;
}

void BulletPack::StorePose(std::size_t i, const BulletPose& pose) {
    engine::Transform* t = m_transform[i];
    m_pose[i] = pose;
    t->SetLocalPose(pose.position, pose.rotation);
    // Must follow SetLocalPose, since World may ask the transform itself for the position.
    m_position[i] = World(*t, pose.position);
    PlaceBox(i);
}
