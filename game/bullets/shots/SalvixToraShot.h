#pragma once

#include <memory>

#include "engine/objects/Ref.h"
#include "engine/objects/Template.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

// A held laser from a muzzle that bobs up and down beside the attack point
// onto the nearest live opponent, striking it every attackCooldown seconds
// of firing (at once on a new target). It shows only while shots keep coming:
// a frame end without one since the last hides muzzle and laser.
class SalvixToraShot : public SalvixBulletPlayerShot {
  public:
    engine::Template muzzleTemplate;
    float muzzleOffsetInitial = 0.0f;  // clamped into +-muzzleOffsetRange at the first Init
    float muzzleOffsetRange = 1.0f;
    float muzzleMoveSpeed = 1.0f;           // its sign flips at each end of the travel
    engine::LineRenderer* laser = nullptr;  // made at the first Init when the template has none
    float attackCooldown = 0.2f;
    bool isInitialized = false;
    float attackCooldownLeft = 0.0f;
    engine::Ref<IObject> targetingTarget;
    bool isShooting = false;
    engine::Ref<engine::GameObject> muzzle;
    std::unique_ptr<IFindEnemy> findEnemy;  // not read

    ~SalvixToraShot() override;
    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void StopShooting();
    void DrawLaser(engine::Vector3 start, engine::Vector3 end);
    void MoveMuzzle();
    engine::Vector3 FindNextMuzzleMove(engine::Vector3 muzzleLocal, engine::Vector3 pointLocal);
    // False (and StopShooting) when there is no live opponent.
    bool ShootLaser();
    // The live opponent nearest the muzzle (first listed on a tie), or none.
    IObject* FindNearestTarget() const;
    void DealDamage(IObject* target);
    void ResetCooldown() { attackCooldownLeft = 0.0f; }
    void UpdateShootingState();

  protected:
    void OnEnable() override;
    void LateUpdate() override;
};
