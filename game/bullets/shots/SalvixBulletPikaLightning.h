#pragma once

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// One link of PIKA's chain lightning: shown from the shared effect pool, it
// never joins the active bullets (so it is neither moved nor struck by
// overlap) and deals its damage only when the chain says so.
class SalvixBulletPikaLightning : public SalvixBulletPlayer {
  public:
    float fireRateTakeDamageEnemy = 0.0f;  // not read: the shot's field of that name is used

    // A strike of the link's damage, element, critical and armour values.
    void SetTakeDamage(IObject* target);

  protected:
    void OnEnable() override {}
    void OnDisable() override {}
};
