#pragma once

#include <memory>

#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

// JUGGERNAUT's volley: homing bullets in symmetric pairs from the centre
// outward (an odd count starts with the centre alone), timeBetween after
// each group.
class SalvixJuggernautShot : public SalvixBulletPlayerShot {
  public:
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;  // built at every Init (table B)
    float timeBetween = 0.0f;
    float angleBetween = 10.0f;
    float timeHomming = 0.0f;
    float speedHomming = 360.0f;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void InitAlgorithmFindEnemy();

  private:
    engine::Routine PairRoutine();
};
