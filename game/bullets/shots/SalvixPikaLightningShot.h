#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Template.h"
#include "engine/routines/Routine.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

namespace engine {
class Transform;
}
class SalvixBulletPikaLightning;

// PIKA's chain lightning: up to m_bulletNum links from target to target
// (never one unit twice in a chain), fireRateLightning apart, each striking
// fireRateTakeDamageEnemy after it appears for m_Damage x (1 + damageMulti x
// link). Every chain keeps its own exclusions, so overlapping chains never
// share them.
class SalvixPikaLightningShot : public SalvixBulletPlayerShot {
  public:
    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;  // must be NEAREST
    std::unique_ptr<IFindEnemy> findEnemy;                        // built at every Init (table A)
    std::vector<int> lsObjectConnect;                             // the latest chain's units
    engine::Ref<engine::Transform> tranStartLightning;            // where the latest chain's next link starts
    float fireRateLightning = 0.0f;
    float fireRateTakeDamageEnemy = 0.0f;
    float damageMulti = 0.0f;
    engine::Template explosionFx;  // not read

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void InitAlgorithmFindEnemy();

  private:
    engine::Routine ChainRoutine();
    std::vector<std::vector<int>> spareExclusions_;  // lists of ended chains
    engine::Routine TakeDamage(SalvixBulletPikaLightning* link, engine::Ref<engine::GameObject> target);
};
