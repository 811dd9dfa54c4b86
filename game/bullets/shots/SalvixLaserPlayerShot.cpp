/*
 * Plays one beam effect and deals its damage in m_bulletNum ticks. Init picks the layer mask by
 * mode and side, and BeamRoutine spawns the effect, then calls Cast for each tick. Cast sweeps a
 * box along the beam and strikes the opposing units it meets. The angle is fixed at the start, so
 * a beam that follows its unit moves but keeps its direction.
 */
#include "game/bullets/shots/SalvixLaserPlayerShot.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "game/battle/AbsPlayerController.h"
#include "game/battle/ShotEffects.h"
#include "game/bullets/shots/LaserBeam.h"
#include "game/core/Context.h"
#include "game/core/Yielders.h"

void SalvixLaserPlayerShot::Init(IObject* unit, int index) {
    SalvixBulletPlayerShot::Init(unit, index);
    const std::size_t entry =
        Context::modePlay == MODE_PLAY::TRAINING_MODE ? 1 : static_cast<std::size_t>(idGroup);
    // Falls back to an empty mask when the list has no entry for this mode or side.
    layerUse = entry < layerMask.size() ? layerMask[entry] : 0u;
    // Room for 16 hits up front spares the first ticks from growing the buffer.
    m_hits.reserve(16);
}

void SalvixLaserPlayerShot::Shoot() {
    StartRoutine(BeamRoutine());
}

engine::Routine SalvixLaserPlayerShot::BeamRoutine() {
    if (!Bound()) co_return;
    const float angle = TurnBySide(m_angle);
    instanceID = playerController->gameObject()->GetInstanceID();
    const engine::Vector3 from = MuzzlePosition();
    if (engine::GameObject* fx = ShotEffects::Spawn(m_bulletTemplate, from, engine::Quaternion::identity())) {
        if (isFollow) {
            // Parenting comes first because the scale and angles set afterwards are local to the
            // parent.
            fx->transform()->SetParent(playerController->transform());
            fx->transform()->SetLocalScale({1, 1, 1});
        }
        fx->transform()->SetPosition(from);
        fx->transform()->SetLocalEulerAngles({0, 0, angle});
    }
    PlayShotSound();
    for (int i = 0; i < m_bulletNum; ++i) {
        // A following beam reads the muzzle again on every tick; otherwise all ticks start from
        // the place where the effect was spawned.
        Cast(isFollow ? MuzzlePosition() : from, angle);
        // The first tick lands at once: 3 ticks with a delay of 0.2 strike at about 0, 0.2 and 0.4
        // seconds.
        co_await Yielders::Get(timeDelayTakeDamage);
    }
}

void SalvixLaserPlayerShot::Cast(engine::Vector3 start, float angle) {
    // rangeBullet is the size of the swept box, so it sets the beam's thickness, while its reach
    // comes from LaserBeam::Length.
    engine::Physics2D::BoxCastAll({start.x, start.y}, rangeBullet, LaserBeam::Direction(angle),
                                  LaserBeam::Length, layerUse, m_hits);
    for (const engine::RaycastHit2D& hit : m_hits)
        if (IObject* unit = LaserBeam::Opponent(hit, idGroup))
            LaserBeam::Strike(unit, m_Damage, playerPara, playerController->codeName, instanceID);
}
