#pragma once

#include <memory>

#include "game/battle/IFindEnemy.h"
#include "game/bullets/shots/SalvixBaseShot.h"
#include "game/config/enums/TYPE_FIND_ENEMY.h"

class AbsPlayerController;
class AbsPlayerMusicController;
class PlayerParameter;

// Base of every shot of a hero or novice: binds the pattern to its player
// unit and muzzle, and rolls each bullet's critical hit and armour negation
// from the unit's stats with the seeded random source.
class SalvixBulletPlayerShot : public SalvixBaseShot {
  public:
    AbsPlayerController* playerController = nullptr;
    PlayerParameter* playerPara = nullptr;
    float m_critRate = 0.0f;    // percent, read once at Init
    float m_critDamage = 0.0f;  // percent, read once at Init

    // Requires a player unit with a muzzle at index (else logs an error and
    // stays unbound); the damage starts at the unit's ATK.
    void Init(IObject* unit, int index) override;
    // The player base fires nothing; the families do.
    void Shoot() override {}
    // Critical draw (only with a critical chance), element, armour draw
    // (always, after the critical one), extra damage; then the base.
    void ShotBullet(SalvixBullet* bullet, float speed, float angle, bool homing, float timeHomming,
                    engine::Transform* homingTarget, float homingAngleSpeed, bool wave, float waveSpeed,
                    float waveRangeSize, float timeOffset) override;

    void InitDamage();
    void InitCritical();

  protected:
    // Bound to a unit and a muzzle.
    bool Bound() const { return playerController && m_TransShoot; }
    // The angle turned by the unit's side (0 or 180, into 0..360).
    float TurnBySide(float angle) const;
    engine::Vector3 MuzzlePosition() const;
    engine::Quaternion ShotRotation();
    // audioShoot on the unit's sound player, when isUseSound.
    void PlayShotSound() override;
    // finder becomes one of the kind (table A maps NEAREST to the chain
    // finder) bound to the unit; one it already holds of that kind is bound
    // again, so a nested shot set up at every firing allocates nothing.
    void MakeFinder(std::unique_ptr<IFindEnemy>& finder, TYPE_FIND_ENEMY type, bool tableA = false) const;
    // The finder's choice among the unit's opponents, or nullptr.
    IObject* FindTarget(IFindEnemy* finder) const;
    // One bullet taken at the muzzle, with the damage written; nullptr when the pool gives none.
    SalvixBullet* TakeBullet(engine::Quaternion rotation);

    // One fan bullet: way w around centre, turned by the side, homing on the
    // finder's target when a finder is given and finds one; false when the
    // pool gave nothing.
    bool FireFanBullet(int w, float centre, int wayNum, float betweenAngle, IFindEnemy* finder,
                       float timeHomming, float homingSpeed, bool sound);

    AbsPlayerMusicController* m_music = nullptr;
};
