#pragma once

#include <cstdint>
#include <memory>

#include "game/bullets/pipeline/SalvixBulletPlayer.h"
#include "game/config/enums/TYPE_FIND_ENEMY.h"

class IFindEnemy;

// A bullet that sinks at a constant speed and, after each overlap report,
// homes on the next target of its finder; released on its maxJumpTime-th
// report (every report counts, struck or not), so it hops only on a piercing
// template.
class SalvixBulletIsabelle : public SalvixBulletPlayer {
  public:
    float FallingAcceleration = 9.8f;  // sinking speed, units/s
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::int16_t maxJumpTime = 4;
    std::int16_t jumpedTime = 0;
    std::unique_ptr<IFindEnemy> enemyFinder;  // one per instance, bound to each firing's owner

    SalvixBulletIsabelle();
    ~SalvixBulletIsabelle() override;
    void Init(engine::GameObject* shooter, std::int32_t side) override;
    void UpdateDragon() override;
    bool HasStepHook() const override { return true; }
    void OnCollider(IObject* unit) override;
    void CreateEnemyFinder();
    void JumpToNextTarget();

  protected:
    void OnEnable() override;
};
