/*
 * Drives what a player unit shows: brightness through a property block, a shot glow on a timer,
 * drawing order, and the moves and blink of rushing and returning. Hits reach the bar once
 * InitFirst and Init have both run. UpdateFrame must be ticked for the glow to go out, while the
 * return blink runs as a routine of its own. Rush and return share originPos.
 */
#include "game/battle/InterfacePlayerController.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/HealthPlayerBar.h"

void InterfacePlayerController::InitFirst(AbsPlayerController* unit) {
    playerController = unit;
    if (healthBar) healthBar->InitFirst(this);
    isInitFirst = true;
}

void InterfacePlayerController::Init() {
    // A fade left running by the previous life must not darken this one.
    engine::Tweens::Kill(this);
    if (healthBar) healthBar->Init();
    isInit = true;
    Fade(1.0f);
}

void InterfacePlayerController::TakeDamage(double currentHp, double maxHp) {
    if (isInit && isInitFirst && healthBar) healthBar->TakeDamage(currentHp, maxHp);
}

void InterfacePlayerController::Fade(float x) {
    colorTemp = engine::Color(x, x, x, colorTemp.a);
    if (!renderPlayer) return;
    hasBlock = true;
    block.SetColor("_MainColor", colorTemp);
    renderPlayer->SetPropertyBlock(block);
}

void InterfacePlayerController::ShootBullet() {
    SetFade(0.7f);
    // The cap keeps rapid shots from piling up time: 0.15 left becomes 0.2, not 0.35.
    timeFade = std::min(timeFade + 0.2f, 0.2f);
}

void InterfacePlayerController::UpdateFrame() {
    if (timeFade <= 0.0f) return;
    timeFade -= engine::Time::deltaTime();
    if (timeFade <= 0.0f) SetFade(0.0f);
}

void InterfacePlayerController::SetFade(float alpha) {
    if (!glowShoot) return;
    engine::Color c = glowShoot->color();
    c.a = alpha;
    glowShoot->SetColor(c);
}

namespace {
// Shifts by a delta instead of setting a value, so the renderers keep their order among themselves
// and each select needs one matching unselect.
void AddSortingOrder(engine::Renderer* main, const std::vector<engine::Renderer*>& others, int delta) {
    if (main) main->SetSortingOrder(main->sortingOrder() + delta);
    for (engine::Renderer* r : others)
        if (r) r->SetSortingOrder(r->sortingOrder() + delta);
}
}  // namespace

void InterfacePlayerController::SelectDragon() {
    AddSortingOrder(renderPlayer, renders, 100);
}

void InterfacePlayerController::UnSelectDragon() {
    AddSortingOrder(renderPlayer, renders, -100);
}

void InterfacePlayerController::StartRush(engine::Vector3) {
    originRotation = transform()->rotation();
    originPos = transform()->position();
    engine::Vector3 p = originPos;
    p.z += engine::Random::Range(-5.0f, 0.0f);
    transform()->SetPosition(p);
}

void InterfacePlayerController::EndRush() {
    transform()->SetPosition(originPos);
    transform()->SetRotation(originRotation);
    SetBlink(0.0f);
}

void InterfacePlayerController::StartLerp(float returnSkip) {
    returnSkipTime = returnSkip;
    originPos = transform()->position();
    if (IsRoutineRunning(blinkRoutine_)) StopRoutine(blinkRoutine_);
    blinkRoutine_ = StartRoutine(ReturnBlink());
}

engine::Routine InterfacePlayerController::ReturnBlink() {
    float t = 0.0f;
    while (t < lerpDuration) {
        // At t = 1.4 of 2.8 the strength is 0.5; t stays below lerpDuration here, so the unclamped
        // form does not pass endValue.
        valueToLerp = engine::Mathf::LerpUnclamped(startValue, endValue, t / lerpDuration);
        SetBlink(valueToLerp);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform()->SetPosition({0.0f, 1000000.0f, 0.0f});
    // Counted from the end of the blink: a skip of 2 waits 3 seconds, and 5 or more brings the
    // unit back without a wait.
    float wait = 5.0f - returnSkipTime;
    if (wait > 0.0f) co_await engine::Wait(wait);
    SetBlink(0.0f);
    transform()->SetPosition(originPos);
}

void InterfacePlayerController::SetBlink(float strength) {
    if (renderPlayer && renderPlayer->sharedMaterial())
        renderPlayer->sharedMaterial()->SetFloat("_BlinkStrength", strength);
}

void InterfacePlayerController::OnDestroy() {
    // The strength sits on the material, which can outlive this object, so a blink cut short is
    // cleared here.
    SetBlink(0.0f);
}
