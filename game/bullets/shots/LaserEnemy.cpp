/*
 * Runs an enemy beam as a timed routine plus a per-frame step. Shoot restarts the sweep and the
 * routine; the routine raises isShooting after the delay and lowers it after timeShot, and Update
 * casts and strikes only in between. OnDeactivated ends a beam cut short, leaving the flag and
 * line as the routine's own end does.
 */
#include "game/bullets/shots/LaserEnemy.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/IObject.h"
#include "game/bullets/shots/LaserBeam.h"
#include "game/core/Yielders.h"

void LaserEnemy::Init(IObject* unit, int index) {
    SalvixBaseEnemyShot::Init(unit, index);
    playerController = Owner() ? unit : nullptr;
    if (withDemoLine && !lrDemo) {
        lrDemo = LaserBeam::MakeLine(*gameObject(), "LaserEnemyLine", 0.75f, 0.3f, 1.0f);
        lrDemo->SetWidthMultiplier(0.25f);
    }
    m_hits.reserve(16);
}

void LaserEnemy::OnEnable() {
    tempFireRate = fireRate;
}

void LaserEnemy::Shoot() {
    // Starting at a full fireRate lets the first Update of the beam strike at once.
    tempFireRate = fireRate;
    cacheAngle = angle;
    if (isRotate) {
        // The game object is the tween's target, so killing by it keeps two sweeps from writing
        // cacheAngle together.
        engine::Tweens::Kill(gameObject());
        engine::Tweens::Float(angle, angleLast, timeRotate, [this](float v) { cacheAngle = v; })
            .SetDelay(timeDelayRotate)
            .SetEase(typeRotate)
            .SetTarget(gameObject());
    }
    if (corShoot) StopRoutine(corShoot);
    corShoot = StartRoutine(BeamRoutine());
}

engine::Routine LaserEnemy::BeamRoutine() {
    if (timeDelay > 0.0f) co_await Yielders::Get(timeDelay);
    isShooting = true;
    PlayAudio();
    co_await Yielders::Get(timeShot);
    // The routine is about to finish, so a later Shoot must find no handle to stop.
    corShoot = {};
    isShooting = false;
    LaserBeam::Collapse(lrDemo);
}

void LaserEnemy::OnDeactivated() {
    if (corShoot) StopRoutine(corShoot);
    corShoot = {};
    isShooting = false;
    LaserBeam::Collapse(lrDemo);
    SalvixBaseEnemyShot::OnDeactivated();
}

void LaserEnemy::Update() {
    if (!isShooting) return;
    tempFireRate += engine::Time::deltaTime();
    if (m_TransShoot) startPoint = m_TransShoot->position();
    BeamStep();
}

void LaserEnemy::BeamStep() {
    LaserBeam::CastAll(startPoint, cacheAngle, layerMask, m_hits);
    if (isPiercing) LaserBeam::Draw(lrDemo, startPoint, cacheAngle, LaserBeam::Length);
    const engine::RaycastHit2D* held = LaserBeam::Strikes(
        m_hits, idGroup, isPiercing, tempFireRate, fireRate,
        [this](IObject* unit) { unit->HP(m_Damage, element, 0.0f, false, 0.0f, HERO::NONE, 0); });
    // Measured to the held unit's position, not to the point where the ray met its collider.
    if (held) endPointLeft = held->collider->transform()->position() - startPoint;
}
