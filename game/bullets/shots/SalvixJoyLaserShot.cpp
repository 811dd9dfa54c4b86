/*
 * Deals damage by raycast instead of flying bullets; the bullet template serves only as the
 * picture of a strike. Init picks the layer mask, Shoot moves the attack point and starts
 * SpawnBullet, and that coroutine calls Cast once per strike. Cast reuses m_hits and m_struck as
 * buffers, so their contents hold for one strike only.
 */
#include "game/bullets/shots/SalvixJoyLaserShot.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/platform/Random.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/shots/LaserBeam.h"
#include "game/core/Context.h"
#include "game/core/Yielders.h"

void SalvixJoyLaserShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    const std::size_t entry =
        Context::modePlay == MODE_PLAY::TRAINING_MODE ? 1u : static_cast<std::size_t>(idGroup);
    // An index past the end of the list gives an empty mask instead of reading out of bounds.
    layerUse = entry < layerMask.size() ? layerMask[entry] : 0u;
}

void SalvixJoyLaserShot::Shoot() {
    if (!Bound()) return;
    if (spawnBulletPos) m_TransShoot->SetPosition(spawnBulletPos->position());
    StartRoutine(SpawnBullet(m_bulletNum));
}

engine::Routine SalvixJoyLaserShot::SpawnBullet(int count) {
    const float angle = TurnBySide(m_angle);
    if (!playerController) co_return;
    instanceID = playerController->gameObject()->GetInstanceID();
    // The unit and the attack point are tested before every strike, since either may go away
    // during the wait.
    for (int i = 0; i < count && playerController && m_TransShoot; ++i) {
        // Read again for each strike, so the ray starts from where the muzzle is now, shifted by a
        // new random height.
        engine::Vector3 at = MuzzlePosition();
        at.y += engine::Random::Range(randomRangeY.x, randomRangeY.y);
        if (engine::GameObject* image =
                ShotEffects::Spawn(m_bulletTemplate, at, engine::Quaternion::identity())) {
            image->transform()->SetPosition(at);
            image->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
        }
        // Cast stands outside the image check, so a strike still does damage when no picture could
        // be spawned.
        Cast(at, angle);
        PlayShotSound();
        if (delayPershoot > 0.0f) co_await Yielders::Get(delayPershoot);
    }
}

void SalvixJoyLaserShot::Cast(engine::Vector3 position, float angle) {
    if (!playerController) return;
    LaserBeam::CastAll(position, angle, layerUse, m_hits);
    // Each live opposing unit once per strike, however many of its colliders the ray crosses.
    m_struck.clear();
    for (const engine::RaycastHit2D& hit : m_hits) {
        IObject* unit = LaserBeam::Opponent(hit, idGroup);
        // m_struck is emptied on every Cast, so this bars a second hit within one strike, while
        // the next strike may hit the same unit again.
        if (!unit || unit->IsDie() || std::find(m_struck.begin(), m_struck.end(), unit) != m_struck.end())
            continue;
        m_struck.push_back(unit);
        LaserBeam::Strike(unit, m_Damage, playerController->playerParameter.get(), playerController->codeName,
                          instanceID);
    }
}
