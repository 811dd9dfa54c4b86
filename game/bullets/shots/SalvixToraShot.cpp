/*
 * Holds a laser on the nearest opponent for as long as Shoot keeps being called. Each Shoot moves
 * the muzzle, looks up the target, redraws the line and strikes if the cooldown has run out;
 * LateUpdate then calls StopShooting. The flag isShooting links the two: a firing Shoot raises it,
 * the first StopShooting only lowers it, and a second one with no shot between them hides the
 * muzzle and collapses the laser.
 */
#include "game/bullets/shots/SalvixToraShot.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/PoolObjectManager.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/pipeline/TargetQuery.h"
#include "game/bullets/shots/LaserBeam.h"

SalvixToraShot::~SalvixToraShot() = default;

void SalvixToraShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    if (!laser) laser = LaserBeam::MakeLine(*gameObject(), "ToraLaser", 0.55f, 0.85f, 1.0f);
    // The muzzle is built once and only for a bound shot; an unbound Init leaves isInitialized
    // false, so a later Init can still build it.
    if (isInitialized || !Bound()) return;
    isInitialized = true;
    const engine::Vector3 at = m_TransShoot->position();
    engine::GameObject* made = ShotEffects::Spawn(muzzleTemplate, at, engine::Quaternion::identity());
    // Without an effect the laser still starts from a moving point.
    if (!made) made = engine::GameObject::Create("ToraMuzzle");
    made->SetActive(false);
    // Given the same parent as the attack point, so the two local positions that
    // FindNextMuzzleMove compares share one space.
    made->transform()->SetParent(m_TransShoot->parent(), true);
    muzzleOffsetInitial =
        std::clamp(muzzleOffsetInitial, -std::abs(muzzleOffsetRange), std::abs(muzzleOffsetRange));
    made->transform()->SetPosition({at.x, at.y + muzzleOffsetInitial, at.z});
    muzzle = made;
}

void SalvixToraShot::OnEnable() {
    SalvixBulletPlayerShot::OnEnable();
    if (laser) LaserBeam::Collapse(laser);
    attackCooldownLeft = 0.0f;
}

void SalvixToraShot::Shoot() {
    if (!Bound() || !muzzle) return;
    MoveMuzzle();
    if (ShootLaser()) UpdateShootingState();
}

void SalvixToraShot::UpdateShootingState() {
    isShooting = true;
    // Runs down only in frames that fire, after DealDamage has tested it.
    if (attackCooldownLeft > 0.0f) attackCooldownLeft -= engine::Time::deltaTime();
}

void SalvixToraShot::MoveMuzzle() {
    muzzle->SetActive(true);
    engine::Transform* t = muzzle->transform();
    t->SetLocalPosition(FindNextMuzzleMove(t->localPosition(), m_TransShoot->localPosition()));
}

engine::Vector3 SalvixToraShot::FindNextMuzzleMove(engine::Vector3 muzzleLocal, engine::Vector3 pointLocal) {
    float step = muzzleMoveSpeed * engine::Time::deltaTime();
    // A step that would reach the limit is taken the other way: at offset 0.95, range 1 and step
    // 0.1 the muzzle goes to 0.85.
    if (std::abs(muzzleLocal.y + step - pointLocal.y) >= muzzleOffsetRange) {
        muzzleMoveSpeed = -muzzleMoveSpeed;
        step = -step;
    }
    muzzleLocal.y += step;
    return muzzleLocal;
}

bool SalvixToraShot::ShootLaser() {
    IObject* target = FindNearestTarget();
    if (!target) {
        // LateUpdate has normally lowered isShooting already, so this call hides the muzzle that
        // MoveMuzzle has just shown.
        StopShooting();
        return false;
    }
    DrawLaser(muzzle->transform()->position(), target->transform()->position());
    DealDamage(target);
    return true;
}

IObject* SalvixToraShot::FindNearestTarget() const {
    if (!playerController || !muzzle) return nullptr;
    return TargetQuery::NearestCompetitor(*playerController, muzzle->transform()->position(), true);
}

void SalvixToraShot::DealDamage(IObject* target) {
    if (targetingTarget.get() != target) {
        targetingTarget = target;
        attackCooldownLeft = 0.0f;
    } else if (attackCooldownLeft > 0.0f) {
        return;
    }
    attackCooldownLeft = attackCooldown;
    // The unit's instance id, as every other shot passes, so the duel's tallies count the laser.
    LaserBeam::Strike(target, m_Damage, playerController->playerParameter.get(), playerController->codeName,
                      playerController->gameObject()->GetInstanceID());
    const engine::Vector3 at = target->transform()->position();
    PoolObjectManager::Spawn(&PoolObjectManager::effHitEnemy, {at.x, at.y, -1});
}

void SalvixToraShot::DrawLaser(engine::Vector3 start, engine::Vector3 end) {
    if (!laser) return;
    laser->SetPositionCount(2);
    laser->SetPosition(0, start);
    laser->SetPosition(1, end);
}

void SalvixToraShot::StopShooting() {
    if (isShooting) {
        isShooting = false;
        return;
    }
    if (muzzle) muzzle->SetActive(false);
    if (laser) LaserBeam::Collapse(laser);
    attackCooldownLeft = 0.0f;
}

void SalvixToraShot::LateUpdate() {
    StopShooting();
}
