/*
 * Switches the unit's beams with its state while the inherited timers drive the attacks. Each
 * UpdateFrame checks death first, then a lack of opponents, and only past both turns the beams on
 * and ticks the timers. _isEnableLaser makes ActiveLaser and DisableLaser reach the shots once per
 * change, however often they are called.
 */
#include "game/bullets/shots/MonkAttackController.h"

#include "game/battle/AbsPlayerController.h"
#include "game/bullets/shots/SalvixMonkShot.h"

SalvixMonkShot* MonkAttackController::MonkShot(std::size_t index) const {
    return index < lsWave.size() ? dynamic_cast<SalvixMonkShot*>(lsWave[index].wave) : nullptr;
}

void MonkAttackController::Init() {
    AbsAttackPlayerController::Init();
    // Without this reset, ActiveLaser would return early in the next life and the beams would stay
    // off.
    _isEnableLaser = false;
    for (std::size_t i = 0; i < lsWave.size(); ++i) {
        SalvixMonkShot* shot = MonkShot(i);
        if (!shot) continue;  // none, or refused at load: never fired
        // Off and on again: the disable hook ends whatever the last life left running.
        shot->SetEnabled(false);
        shot->SetEnabled(true);
    }
}

void MonkAttackController::Shoot(int index) {
    // An index out of range, an empty slot or a shot of another type fires nothing.
    if (index < 0 || !MonkShot(static_cast<std::size_t>(index))) return;
    Fire(index);
}

void MonkAttackController::UpdateFrame() {
    if (!playerController) return;
    if (playerController->IsDie()) {
        StopAttackAnim();
        DisableLaser();
        return;
    }
    if (playerController->HasNoCompetitor()) {
        if (_isAttacking || _isEnableLaser) DisableLaser();
        StopAttackAnim();
        return;
    }
    if (!_isAttacking) {
        ActiveLaser();
        StartAttackAnim();
    }
    TickTimers();
}

void MonkAttackController::ActiveLaser() {
    if (_isEnableLaser) return;
    _isEnableLaser = true;
    for (std::size_t i = 0; i < lsWave.size(); ++i)
        if (SalvixMonkShot* shot = MonkShot(i)) shot->ActiveLaser();
}

void MonkAttackController::DisableLaser() {
    if (!_isEnableLaser) return;
    _isEnableLaser = false;
    for (std::size_t i = 0; i < lsWave.size(); ++i)
        if (SalvixMonkShot* shot = MonkShot(i)) shot->DisableLaser();
}
