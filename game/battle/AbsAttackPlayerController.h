#pragma once

#include <vector>

#include "engine/objects/Template.h"
#include "game/battle/IShootWave.h"
#include "game/battle/WaveParameter.h"
#include "game/config/enums/MODE_PLAY.h"

namespace engine {
class Transform;
}
class AbsPlayerController;

// The attack controller of heroes and novices: the attack set of the unit's
// star, each attack's damage from the unit's attack value, fired either by
// the template's animation events or by one timer per attack.
class AbsAttackPlayerController : public IShootWave {
  public:
    // Entry k is the attack set of star step k (star 4 or less: 0, else star - 4).
    std::vector<std::vector<WaveParameter>> AllWave;
    // The set in use.
    std::vector<WaveParameter> lsWave;
    // The template fires from animation events (else from the timers).
    bool hasAttackAnimation = true;
    AbsPlayerController* playerController = nullptr;
    std::vector<float> tempFireRates;  // one timer per attack
    std::vector<float> temp;           // one interval per attack
    bool _isAttacking = false;
    engine::Template muzzlePrefab;           // template: the muzzle flash of the attack animation
    engine::Transform* muzzlePos = nullptr;  // where the flash sits

    void InitFirst(IObject* controller) override;
    // Listens to the current mode's fight start and stop (each once), picks
    // the set of the unit's star, arms every timer to fire on its first tick
    // and binds each pattern with its damage.
    void Init() override;
    // Nothing without opponents; else (starting the attack look for timer
    // driven units) the shot glow and one volley of attack index.
    void Shoot(int index) override;
    // Every pattern once, when there are opponents.
    void ShootAllWave() override;
    // Each fixed step while attacking: see the source for the rules.
    void UpdateFrame() override;
    void TurnOffShoot() override {}

    // From animation events: no opponent check.
    void ShootByAnim(int index);
    void ShootByAnimAllWave();
    // A pooled muzzle flash under muzzlePos, at its origin, unrotated, at
    // scale 0.02 (nothing without a flash or a place for it).
    void SpawnMuzzle();

    // The animator's "Shoot" on or off.
    void StartAttackAnim();
    void StopAttackAnim();
    void StopAttackAnimElementMode(bool isWin);

  protected:
    // Removes every listener Init added, under whichever mode it added them.
    void OnDisable() override;
    // The unit's firing flash, then attack index's pattern (no opponent check).
    void Fire(int index);
    // Advances every attack's timer by the step; Shoot(i) for each that came due.
    void TickTimers();

  private:
    // Adds (or removes) the fight start and stop listeners of a mode.
    void SetListeners(MODE_PLAY mode, bool add);
    bool NoviceBulletsOff() const;
    unsigned listening_ = 0;  // one bit per MODE_PLAY whose listeners are in
};
