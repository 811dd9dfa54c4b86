#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Renderer;
class SpriteRenderer;
class Transform;
}  // namespace engine
class AbsPlayerController;
class HealthPlayerBar;

// The visible side of a player unit: its animator, renderers, muzzle points,
// shot glow and health bar (references set by the unit's template), and the
// effects other parts ask for.
class InterfacePlayerController : public engine::Behaviour {
  public:
    engine::Animator* animator = nullptr;
    engine::Renderer* renderPlayer = nullptr;
    // Muzzle points; attack index i fires from entry i.
    std::vector<engine::Transform*> positionAttack;
    // Further renderers that move in drawing order with the main one.
    std::vector<engine::Renderer*> renders;
    // Shown briefly after each shot; may be absent.
    engine::SpriteRenderer* glowShoot = nullptr;
    HealthPlayerBar* healthBar = nullptr;
    bool isInit = false;
    bool isInitFirst = false;
    AbsPlayerController* playerController = nullptr;
    engine::Color colorTemp = engine::Color::white();
    // Seconds of shot glow left.
    float timeFade = 0.0f;
    engine::MaterialPropertyBlock block;
    bool hasBlock = false;  // block made by the first Fade
    engine::Quaternion originRotation;
    float lerpDuration = 2.8f;
    float startValue = 0.0f;
    float endValue = 1.0f;
    float valueToLerp = 0.0f;
    float returnSkipTime = 0.0f;
    engine::Vector3 originPos;

    virtual engine::Animator* AnimatorPlayer() const { return animator; }
    // The health bar, once both set-ups ran.
    virtual void TakeDamage(double currentHp, double maxHp);
    const std::vector<engine::Transform*>& PositionAttack() const { return positionAttack; }

    // Once per object: keeps the unit and sets up the bar.
    void InitFirst(AbsPlayerController* unit);
    // Every life: hides the bar, normal brightness.
    void Init();
    // Tint (x, x, x) on the main renderer: 1 normal, 0.5 a dead unit.
    void Fade(float x);
    // For each shot: the glow at 0.7 until 0.2 s after the last shot.
    void ShootBullet();
    // Each fixed step after the state machine: runs the glow timer down.
    void UpdateFrame();
    // The glow sprite's alpha, when there is one.
    void SetFade(float alpha);
    // Drawing order +100 / -100 for the main renderer and the others.
    void SelectDragon();
    void UnSelectDragon();
    // Rush: saves position and rotation and moves by a random depth in
    // [-5, 0]; EndRush puts them back and clears the blink.
    void StartRush(engine::Vector3 fxPos);
    void EndRush();
    // Return: blinks for lerpDuration, hides far away, comes back
    // 5 - returnSkip seconds later; a running blink restarts.
    void StartLerp(float returnSkip);

  protected:
    void OnDestroy() override;

  private:
    void SetBlink(float strength);
    engine::Routine ReturnBlink();
    engine::RoutineHandle blinkRoutine_;
};
