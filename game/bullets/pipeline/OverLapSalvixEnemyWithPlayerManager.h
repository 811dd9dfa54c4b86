#pragma once

#include <cstdint>
#include <vector>

#include "game/bullets/pipeline/BulletOverlapPass.h"

class AbsPlayerController;

// Bullets of every side but one against that side's novices and heroes (enemy
// bullets against the squad; in the training duel each team's bullets
// against the other team). The side alone decides who can be hit; there is
// no damage zone. The lists are the mode's live lists, read every step.
class OverLapSalvixEnemyWithPlayerManager : public BulletOverlapPass {
  public:
    using UnitList = std::vector<AbsPlayerController*>;

    // The lists must outlive the pass (they belong to the mode's manager).
    OverLapSalvixEnemyWithPlayerManager(const UnitList& lsPlayerElite, const UnitList& lsPlayerNormal,
                                        std::int32_t idGroup);

  protected:
    void CollectTargets() override;
    bool Accepts(TYPE_BULLET kind, std::int32_t side, const engine::Vector3& position) const override;
    void Deliver(SalvixBullet& bullet, const std::uint32_t* targets, std::size_t count) override;

  private:
    // The unit at a target index of the current lists (novices first), when
    // it exists and is alive now.
    AbsPlayerController* LiveUnitAt(std::size_t target) const;

    const UnitList* lsPlayerNormal;
    const UnitList* lsPlayerElite;
    std::int32_t idGroup;
};
