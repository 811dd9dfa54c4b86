/*
 * Keeps a handle for each enemy of the step, so that the target indices of the overlap search lead
 * back to units. A step runs BeginTargets, AddEnemy for each enemy, then EndTargets. Accepts and
 * Deliver then work from the bounds and handles stored there.
 */
#include "game/bullets/pipeline/PlayerBulletOverlapPass.h"

#include "engine/objects/Transform.h"
#include "game/battle/IObject.h"
#include "game/bullets/pipeline/SalvixBullet.h"

bool InsideDamageZone(const BulletFieldBounds& bounds, TYPE_BULLET kind, const engine::Vector3& p) {
    if (kind != TYPE_BULLET::PLAYER) return false;
    return bounds.boundDamageL < p.x && p.x < bounds.boundDamageR && p.y < bounds.boundDamageT;
}

PlayerBulletOverlapPass::PlayerBulletOverlapPass(BulletBoundsSource bounds) : m_bounds(std::move(bounds)) {}

void PlayerBulletOverlapPass::BeginTargets() {
    // Read once per step, so all bullets of the step are judged by the same bounds.
    m_stepBounds = m_bounds ? m_bounds() : BulletFieldBounds::FromScene();
    m_listed = 0;
}

void PlayerBulletOverlapPass::AddEnemy(IObject* e) {
    const bool usable = e && e->IsAlive() && e->mTrans && e->mBoxs;
    IObject* const unit = usable ? e : nullptr;
    // Last step's handle stays while it names the same live unit: a list
    // that did not change costs no reference counting.
    if (m_listed == m_targets.size())
        m_targets.emplace_back(unit);
    else if (m_targets[m_listed].get() != unit)
        m_targets[m_listed] = engine::Ref<IObject>(unit);
    // Handle and target are added together, even for an unusable enemy, so m_targets[i] stays the
    // unit of target i.
    ++m_listed;
    AddTarget(usable ? EnemyBox(*e) : OverlapBox{}, usable);
}

void PlayerBulletOverlapPass::EndTargets() {
    // After 5 enemies last step and 3 now, the last two handles are stale and go.
    m_targets.resize(m_listed);
}

bool PlayerBulletOverlapPass::Accepts(TYPE_BULLET kind, std::int32_t, const engine::Vector3& position) const {
    return InsideDamageZone(m_stepBounds, kind, position);
}

void PlayerBulletOverlapPass::Deliver(SalvixBullet& bullet, const std::uint32_t* targets, std::size_t count) {
    for (std::size_t h = 0; h < count; ++h)
        if (IObject* e = m_targets[targets[h]].get()) bullet.OnCollider(e);
}
