#pragma once

#include "game/bullets/pipeline/SalvixBulletPlayer.h"

// A bullet that, 3 units after it left, slows and shrinks to nothing in
// about a second and is then released.
class SalvixBulletPierre : public SalvixBulletPlayer {
  public:
    float m_distanceMoved = 0.0f;
    float time = 0.0f;  // since the fade began

    void UpdateDragon() override;
    bool HasStepHook() const override { return true; }
    void ResetBullet();
    void SlowlyFadeAway();
    bool IsFadedAway() const;
    static float GetEaseInQuart(float p);
    static float GetEaseOutQuart(float p);

  protected:
    void OnEnable() override;
};
