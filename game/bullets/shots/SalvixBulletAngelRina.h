#pragma once

#include <memory>

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

class IFindEnemy;

// A bullet that, timeDelayHoming seconds into its flight, turns once toward
// a random opponent of its owner (asking every step until one is found).
class SalvixBulletAngelRina : public SalvixBulletPlayer {
  public:
    float timeDelayHoming = 0.0f;
    std::unique_ptr<IFindEnemy> findEnemy;  // random finder, bound to the owner at each Init
    bool isAimed = false;

    SalvixBulletAngelRina();
    ~SalvixBulletAngelRina() override;
    void Init(engine::GameObject* shooter, std::int32_t side) override;
    void UpdateDragon() override;
    bool HasStepHook() const override { return true; }

  protected:
    void OnEnable() override;
};
