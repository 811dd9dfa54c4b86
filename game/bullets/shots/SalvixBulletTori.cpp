/*
 * Alternates between homing and a pause. A strike switches homing off and starts the cooldown; the
 * step hook counts it down, then picks the nearest opponent and homes again while searches remain.
 */
#include "game/bullets/shots/SalvixBulletTori.h"

#include "engine/objects/Transform.h"
#include "game/battle/AbsPlayerController.h"
#include "game/bullets/pipeline/SalvixTimer.h"
#include "game/bullets/pipeline/TargetQuery.h"

namespace {
constexpr float kTurnWithoutRate = 360.0f;
}

void SalvixBulletTori::OnEnable() {
    SalvixBulletPlayer::OnEnable();
    // A negative cooldown lets a bullet fired without homing search on its first step.
    coolDownTime = -1.0f;
    hitTimeLeft = hitTime;
}

void SalvixBulletTori::UpdateDragon() {
    SalvixBulletPlayer::UpdateDragon();
    UpdateFindTarget();
}

void SalvixBulletTori::UpdateFindTarget() {
    if (hitTimeLeft <= 0) return;
    coolDownTime -= SalvixTimer::Instance()->deltaTime();
    if (coolDownTime > 0.0f || m_homing) return;
    // Each search uses one of the hitTime allowed, even when it finds nobody. After the last one,
    // a strike leaves the bullet without homing.
    --hitTimeLeft;
    engine::Transform* target = FindNearestTarget();
    SetHommingTarget(target);
    if (target) posTarget = target->position();
    SetCountTimeHomming(0.0f);
    // Fired without homing it has no turn rate: it would home without ever turning.
    if (m_homingAngleSpeed <= 0.0f) m_homingAngleSpeed = kTurnWithoutRate;
    m_homing = true;
    // Emptying the list lets the bullet strike a unit it has already hit.
    cacheObjectColliders.clear();
}

engine::Transform* SalvixBulletTori::FindNearestTarget() {
    AbsPlayerController* owner = playerController.get();
    IObject* u =
        owner ? TargetQuery::NearestCompetitor(*owner, cachedTransform()->position(), false) : nullptr;
    return u ? u->transform() : nullptr;
}

void SalvixBulletTori::OnCollider(IObject* unit) {
    SalvixBulletPlayer::OnCollider(unit);
    m_homing = false;
    coolDownTime = coolDownDuration;
}
