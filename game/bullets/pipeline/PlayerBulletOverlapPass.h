#pragma once

#include <vector>

#include "engine/objects/Ref.h"
#include "game/bullets/pipeline/BulletFieldBounds.h"
#include "game/bullets/pipeline/BulletOverlapPass.h"

// The overlap passes of player bullets against enemies: only PLAYER bullets
// inside the damage zone hit, and each pair goes to the bullet's OnCollider
// with the enemy.
class PlayerBulletOverlapPass : public BulletOverlapPass {
  protected:
    // bounds: where the play field is read each step (nullptr: the scene's).
    explicit PlayerBulletOverlapPass(BulletBoundsSource bounds);

    // Starts this step's enemy list and reads the bounds.
    void BeginTargets();
    // The enemy at the next target index (a missing one cannot be hit).
    void AddEnemy(IObject* enemy);
    // After the last AddEnemy of the step.
    void EndTargets();

    bool Accepts(TYPE_BULLET kind, std::int32_t side, const engine::Vector3& position) const override;
    void Deliver(SalvixBullet& bullet, const std::uint32_t* targets, std::size_t count) override;

  private:
    BulletBoundsSource m_bounds;
    BulletFieldBounds m_stepBounds;
    std::vector<engine::Ref<IObject>> m_targets;
    std::size_t m_listed = 0;
};

// A player bullet may hit inside the damage zone: strictly between its sides
// and below its top (no lower limit).
bool InsideDamageZone(const BulletFieldBounds& bounds, TYPE_BULLET kind, const engine::Vector3& position);
