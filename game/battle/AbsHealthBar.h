#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

// A unit's health bar: shown on a hit with the remaining share of hit
// points, hidden again by the player and enemy bars one second after the
// last hit.
class AbsHealthBar : public engine::Behaviour {
  public:
    // The bar object shown and hidden.
    engine::GameObject* go_healthBar = nullptr;
    // Scaled along x to show the share (isUseScale), else imgHealth is filled.
    engine::Transform* transhealthFilter = nullptr;
    bool isUseScale = true;
    engine::ui::Image* imgHealth = nullptr;
    engine::GameObject* mGameObj = nullptr;
    engine::Transform* mTrans = nullptr;
    engine::Vector3 tempLocalScale = engine::Vector3::one();

    // Caches the component's object and transform.
    virtual void InitFirst(engine::Behaviour* owner);
    // Hides the bar.
    virtual void Init();
    // Shows the bar with the share current / max (current below 0 counts as 0).
    virtual void TakeDamage(double currentHp, double maxHp);
    virtual void SetStateHpBar(bool show);
    // A full share, shown the same way, without showing the bar.
    void ResetHP();

  protected:
    AbsHealthBar() = default;
    void ShowShare(float share);
    // Each frame while the bar shows: runs timeShow down by the frame time
    // and hides the bar once it falls below 0.
    void CountDownShown(float& timeShow);
};
