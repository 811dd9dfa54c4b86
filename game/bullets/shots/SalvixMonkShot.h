#pragma once

#include <memory>

#include "engine/objects/Ref.h"
#include "game/bullets/shots/SalvixBulletPlayerShot.h"

namespace engine {
class LineRenderer;
}

// MONK's beam: while on, a line from the shot to its current target (faded
// out between targets); each shot places a bullet standing on the target,
// which the next overlap pass strikes. Driven by MonkAttackController.
class SalvixMonkShot : public SalvixBulletPlayerShot {
  public:
    static constexpr float kFadeTime = 0.3f;

    TYPE_FIND_ENEMY typeFindEnemy = TYPE_FIND_ENEMY::FIRST_WAVE;
    std::unique_ptr<IFindEnemy> findEnemy;  // built at every Init (table B)
    bool _isAttacking = false;
    engine::Ref<IObject> _target;
    engine::LineRenderer* lineRender = nullptr;  // made at the first Init when the template has none
    bool _isChangeTarget = false;

    void Init(IObject* unit, int index) override;
    void Shoot() override;
    void InitAlgorithmFindEnemy();
    void SpawnBullet(int count) { (void)count; }  // count not read
    void ActiveLaser();
    void DisableLaser();
    // The beam's alpha as drawn now.
    float BeamAlpha() const;

  protected:
    void Update() override;

  private:
    void Fade(float from, float to);
    void SetAlpha(float alpha);
    void PlaceBeam(engine::Vector3 end);
};
