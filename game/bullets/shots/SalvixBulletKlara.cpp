/*
 * Handles one link of a bouncing chain: a new unit is struck once, the firing shot is told where,
 * and the bullet goes back to the pool. A unit already in the collider list is passed without
 * damage, event or release.
 */
#include "game/bullets/shots/SalvixBulletKlara.h"

#include <algorithm>

#include "game/battle/IObject.h"
#include "game/battle/PoolObjectManager.h"
#include "game/bullets/pipeline/SalvixObjectPool.h"

void SalvixBulletKlara::OnColliderWithEnemy(IObject* unit) {
    // A bounce starts inside the unit it bounced off: units its chain struck are passed.
    const std::int32_t id = unit->gameObject()->GetInstanceID();
    if (std::find(cacheObjectColliders.begin(), cacheObjectColliders.end(), id) != cacheObjectColliders.end())
        return;
    const engine::Vector3 at = cachedTransform()->position();
    PoolObjectManager::Spawn(&PoolObjectManager::effHitEnemy, {at.x, at.y, -1});
    cacheObjectColliders.push_back(id);
    TakeDamageEnemy(unit);
    // The event hands over this bullet's own listExcept by reference, so it is raised before the
    // release. With 2 bounces left the listener receives 1; with 0 the chain ends here.
    if (bouncingNumber > 0 && ColliderEvent && listener) ColliderEvent(at, bouncingNumber - 1, listExcept);
    SalvixObjectPool::Instance()->ReleaseBullet(this, false);
}
