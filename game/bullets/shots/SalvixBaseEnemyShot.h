#pragma once

#include <array>
#include <memory>

#include "engine/objects/Template.h"
#include "game/bullets/shots/SalvixBaseShot.h"
#include "game/config/enums/ELEMENT.h"
#include "game/config/enums/TYPE_FIND_PLAYER.h"

class IEnemyShotOwner;
class IFindPlayer;

// Base of every enemy, mini-boss and boss shot: writes the pattern's element
// into each bullet and can pick the bullet template by the enemy's element.
class SalvixBaseEnemyShot : public SalvixBaseShot {
  public:
    bool isUseParentRotate = true;  // spawn with the muzzle's rotation (else none)
    bool isEnemyShootUseBulletByZone = false;
    // One template per element in THUNDER, WOOD, FIRE, WATER order (element e at e - 1).
    std::array<engine::Template, 4> bullet_Enemy;
    ELEMENT element = ELEMENT::NONE;

    // The campaign zone's element while the profile is loaded, except in the
    // element-boss mode, where the boss's own element holds; then the
    // template by the enemy's element when isEnemyShootUseBulletByZone.
    void Init(IObject* unit, int index) override;
    void Shoot() override {}
    // The element into the bullet, then the base.
    void ShotBullet(SalvixBullet* bullet, float speed, float angle, bool homing, float timeHomming,
                    engine::Transform* homingTarget, float homingAngleSpeed, bool wave, float waveSpeed,
                    float waveRangeSize, float timeOffset) override;

  protected:
    // The enemy side of the owner, nullptr when the owner is no enemy.
    IEnemyShotOwner* Owner() const { return m_owner; }
    // The common steps: side, muzzle of index, animator angle.
    void BindToEnemy(int index);
    engine::Quaternion SpawnRotation() const;
    // audioShoot on the enemy's sound player, when isUseSound.
    void PlayShotSound() override;

    // A bullet at the muzzle with the given rotation, carrying m_Damage;
    // nullptr without a muzzle or when the pool gives none.
    SalvixBullet* TakeMuzzleBullet(engine::Quaternion rotation);
    engine::Quaternion MuzzleRotation() const;
    // centre, or with use the animator angle + centre + the enemy's z rotation.
    float ParentAngle(bool use, float angleAnim, float centre) const;
    // A finder of the kind bound to the owning enemy.
    std::shared_ptr<IFindPlayer> MakeFinder(TYPE_FIND_PLAYER type) const;
    // The position object of the unit the finder picks now, or nullptr.
    static engine::Transform* FindTarget(IFindPlayer* finder);
    // field = the heading from the muzzle to the finder's unit; with none,
    // field = fallback and m_shooting is cleared (the burst goes on).
    void AimAtPlayer(IFindPlayer* finder, float& field, float fallback);

    IEnemyShotOwner* m_owner = nullptr;
    float m_angleAnim = 0.0f;
};
