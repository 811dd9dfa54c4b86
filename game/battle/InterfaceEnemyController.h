#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine
class AbsEnemyController;
class AbsHealthBar;

// An enemy's view: its sprite per element, the hit flash, its health bar
// and the muzzles its attacks fire from.
class InterfaceEnemyController : public engine::Behaviour {
  public:
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* renderEnemy = nullptr;
    AbsHealthBar* healthBar = nullptr;
    // The template's own bar (kept while a mini-boss uses a screen's bar).
    AbsHealthBar* ownHealthBar = nullptr;
    std::vector<engine::Transform*> positionAttack;
    bool isInit = false;
    bool isInitFirst = false;
    AbsEnemyController* enemycontroller = nullptr;
    // One sprite per element from THUNDER to WATER.
    std::vector<std::string> texture;
    // The mini-boss's sprite.
    int indexTextureUse = 0;
    float _timeFxDmg = 0.05f;
    float _curDmgFxTime = 0.0f;

    virtual engine::Animator* AnimatorEnemy() const { return animator; }
    const std::vector<engine::Transform*>& PositionAttack() const { return positionAttack; }

    virtual void InitFirst(AbsEnemyController* unit);
    // Every life: white tint, shown, no flash; the sprite of its element (a
    // mini-boss its own) and a fresh health bar.
    virtual void Init();
    // Updates the bar and flashes the enemy for _timeFxDmg.
    virtual void TakeDamage(float currentHp, float maxHp);

    void ChangeColorEnemy(engine::Color c);
    void FadeEnemy(engine::Color c) { ChangeColorEnemy(c); }
    void SetStateVisable(bool visible);
    // The flash strength on the renderer's material (0 or 1).
    float BlinkStrength() const;
    // Sets it on the renderer's own material (made on first use).
    void SetBlink(float strength);

  protected:
    void Update() override;

  private:
    // The boss bar of the current screen; nullptr when that screen is not there.
    static AbsHealthBar* ScreenBossBar();
};
