#pragma once

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

class SalvixBulletPlayerShot;

// BLACKHOLE's bullet: grows to its firing's scale in 0.5 s, shrinks toward
// 0.3 over the second half of its 2 s life and is then released; at each
// firing it fires its nested shot once from the owner's attack point 0 with
// half its damage.
class SalvixBulletBlackHawk : public SalvixBulletPlayer {
  public:
    float scale = 1.0f;                                    // set by the firing shot
    float startScaleValue = 0.0f;                          // template: scale at Init
    SalvixBulletPlayerShot* salvixPlayerLockOn = nullptr;  // template: the nested shot

    void InitFisrt() override;
    void Init(engine::GameObject* shooter, std::int32_t side) override;
    // The scale this flight grows to; the growth restarts toward it, so a new
    // bullet grows to its firing's scale from the first flight on.
    void SetSacle(float amount);

  protected:
    void OnEnable() override;
    // Also ends the flight's tweens, so a later flight is never released by them.
    void OnDisable() override;

  private:
    void StartFlight();
};
