#pragma once

#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// Waves of three random-angle bullets (at most one wave of four a volley),
// delayWave apart; m_bulletNum / 3 waves. A volley in progress refuses the
// next Shoot.
class SalvixFiaShot : public SalvixBulletPlayerShot {
  public:
    static constexpr int DEFAULT_WAVE_BULLET_NUM = 3;
    static constexpr int SPECIAL_WAVE_BULLET_NUM = 4;
    engine::Vector2 angleRangle{0.0f, 0.0f};  // lowest and highest angle, not turned by the side
    float delayWave = 0.3f;
    float m_totalWave = 0.0f;
    int waveSpecialLeft = 0;
    int waveBulletNum = 0;  // the current wave's size; m_bulletNum keeps the authored count

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    bool CanShoot() const;
    // A bullet at the muzzle with the shot's damage.
    SalvixBullet* GetBullet();
    void SetBulletNum();

  private:
    engine::Routine ExecuteShoot();
};
